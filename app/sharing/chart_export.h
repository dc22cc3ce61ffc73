#pragma once

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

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

// The image format (as Qt names it) a picture saved under path is written in: the one its name's
// ending names (bild.jpg is JPEG), PNG where the name has no ending, and an empty name where Qt
// cannot write the ending's format here.
[[nodiscard]] QByteArray pictureFormat(const QString& path);

// The endings of the picture files Qt can write here (png, jpg, jpeg, bmp …), in lower case.
[[nodiscard]] QStringList writableSuffixes();

// Writes picture to path in the format its ending names (pictureFormat), refusing an ending Qt
// cannot write: to a temporary file in the same folder first, renamed to path only once it is
// whole, so a failure leaves no partial file and an existing file as it was. Returns nothing on
// success, otherwise the reason for the user, in their language: an ending no picture is written
// in, no permission, a full disk, a path that is a folder, or that the file could not be written.
[[nodiscard]] std::optional<QString> writePicture(const QImage& picture, const QString& path);

// Writes a calendar file (the anniversaries) to path as writePicture writes a picture, whole or
// not at all, with the same reasons for the user where it fails.
[[nodiscard]] std::optional<QString> writeCalendar(const QByteArray& calendar, const QString& path);

} // namespace app
