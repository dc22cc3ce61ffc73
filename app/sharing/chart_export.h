#pragma once

#include <QDate>
#include <QImage>
#include <QString>

#include <optional>

class QMimeData;

namespace app {

// What leaves the program when the user takes a chart along: by the clipboard, a drag or a file.

// What the clipboard and a drag carry: the picture (offered by Qt as image/png and the other
// image types it writes) and the text (text/plain in UTF-8), either of them left out when null.
// The caller owns the result until it hands it over.
[[nodiscard]] QMimeData* chartMimeData(const QImage& picture, const QString& text);

// The file name a saved picture is offered under: umlaufuhr-1980-05-03-2024-06-01.png.
[[nodiscard]] QString pictureFileName(QDate birth, QDate target);

// Writes picture as a PNG file to path: to a temporary file in the same folder first, renamed to
// path only once it is whole, so a failure leaves no partial file and an existing file as it
// was. Returns nothing on success, otherwise the reason for the user, in their language: no
// permission, a full disk, a path that is a folder, or that the file could not be written.
[[nodiscard]] std::optional<QString> writePicture(const QImage& picture, const QString& path);

} // namespace app
