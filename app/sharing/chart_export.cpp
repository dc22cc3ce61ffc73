#include "app/sharing/chart_export.h"

#include "app/dateentry/picker_format.h"
#include "app/dateentry/typed_date.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>

namespace app {

namespace {

QString field(const QString& text) {
    return text.trimmed();
}

// Why writing failed, told from what the system said (error, right after the failing call) and,
// where it said nothing telling, from the folder and the file as they are now. The texts are
// translated beside the chart view's menu entries.
QString failureReason(int error, const QFileInfo& target, qint64 bytes) {
    const QString folder = QDir::toNativeSeparators(target.absolutePath());
    const QString file = QDir::toNativeSeparators(target.absoluteFilePath());
    const QStorageInfo storage(target.absolutePath());
    if (error == ENOSPC || error == EDQUOT ||
        (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < bytes)) {
        //: Message box after saving the chart's picture failed for want of disk space; %1 is the
        //: folder.
        return QCoreApplication::translate(
                   "app::ChartView",
                   "Auf dem Datenträger mit dem Ordner „%1“ ist nicht genug Platz frei. "
                   "Das Bild wurde nicht gespeichert.")
            .arg(folder);
    }
    if (target.exists() && !target.isWritable()) {
        //: Message box after saving the chart's picture failed: the file is read-only; %1 is the
        //: file.
        return QCoreApplication::translate(
                   "app::ChartView",
                   "Die Datei „%1“ ist schreibgeschützt. Das Bild wurde nicht gespeichert.")
            .arg(file);
    }
    if (error == EACCES || error == EPERM || error == EROFS ||
        (QFileInfo(target.absolutePath()).isDir() &&
         !QFileInfo(target.absolutePath()).isWritable())) {
        //: Message box after saving the chart's picture failed for want of permission; %1 is the
        //: folder.
        return QCoreApplication::translate(
                   "app::ChartView",
                   "In den Ordner „%1“ darf nicht geschrieben werden. Das Bild wurde nicht "
                   "gespeichert.")
            .arg(folder);
    }
    //: Message box after saving the chart's picture failed for another reason; %1 is the file.
    return QCoreApplication::translate(
               "app::ChartView",
               "Die Datei „%1“ konnte nicht geschrieben werden. Das Bild wurde nicht "
               "gespeichert.")
        .arg(file);
}

} // namespace

QString pickerDateText(QDate date, const planets::LocaleDateSettings& settings) {
    // The same pieces and digits the window gives its pickers.
    return TypedDate(pickerPieces(settings)).render(date, pickerLocale(settings, QLocale()));
}

QString chartTable(const QString& birth, const QString& target, const chart::ChartText& text) {
    const QChar tab(QLatin1Char('\t'));
    const QChar lineBreak(QLatin1Char('\n'));
    QString table = field(birth) + tab + field(target) + lineBreak;
    for (const chart::PlanetText& planet : text) {
        table += field(planet.Name);
        for (const QString& line : planet.Lines) {
            table += tab + field(line);
        }
        table += lineBreak;
    }
    return table;
}

QMimeData* chartMimeData(const QImage& picture, const QString& text) {
    auto* data = new QMimeData;
    if (!picture.isNull()) {
        // Qt writes the image in the type the receiver asks for (image/png and others) when it
        // asks, so nothing is encoded that nobody takes.
        data->setImageData(picture);
    }
    if (!text.isNull()) {
        data->setText(text);
    }
    return data;
}

QString pictureFileName(QDate birth, QDate target) {
    return QStringLiteral("umlaufuhr-%1-%2.png")
        .arg(birth.toString(Qt::ISODate), target.toString(Qt::ISODate));
}

std::optional<QString> writePicture(const QImage& picture, const QString& path) {
    const QFileInfo target(path);
    if (target.isDir()) {
        //: Message box after saving the chart's picture under the name of a folder; %1 is the
        //: folder.
        return QCoreApplication::translate(
                   "app::ChartView",
                   "„%1“ ist ein Ordner. Das Bild wurde nicht gespeichert; bitte einen "
                   "Dateinamen wählen.")
            .arg(QDir::toNativeSeparators(target.absoluteFilePath()));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        return failureReason(0, target, 0);
    }
    // QSaveFile writes a temporary file beside the target and renames it over the target only
    // on commit; a file never committed is removed when it goes.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.commit()) {
        return std::nullopt;
    }
    // Read at once, before anything else can set it.
    const int error = errno;
    return failureReason(error, target, png.size());
}

} // namespace app
