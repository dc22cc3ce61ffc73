#include "app/sharing/chart_export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMimeData>
#include <QSaveFile>
#include <QStorageInfo>

namespace app {

namespace {

// Why writing failed, told from the file's own error and, where that says nothing telling (Qt
// reports a refused permission as a failure to open), from the folder and the file as they are
// now. The texts are translated beside the chart's menu entries (ChartSharing).
QString failureReason(QFileDevice::FileError error, const QFileInfo& target, qint64 bytes,
                      bool calendar = false) {
    const QString folder = QDir::toNativeSeparators(target.absolutePath());
    const QString file = QDir::toNativeSeparators(target.absoluteFilePath());
    const QStorageInfo storage(target.absolutePath());
    if (error == QFileDevice::ResourceError ||
        (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < bytes)) {
        if (calendar) {
            //: Message box after saving the anniversaries as a calendar file failed for want of
            //: disk space; %1 is the folder.
            return QCoreApplication::translate(
                       "app::ChartSharing",
                       "Auf dem Datenträger mit dem Ordner „%1“ ist nicht genug Platz frei. "
                       "Der Kalender wurde nicht gespeichert.")
                .arg(folder);
        }
        //: Message box after saving the chart's picture failed for want of disk space; %1 is the
        //: folder.
        return QCoreApplication::translate(
                   "app::ChartSharing",
                   "Auf dem Datenträger mit dem Ordner „%1“ ist nicht genug Platz frei. "
                   "Das Bild wurde nicht gespeichert.")
            .arg(folder);
    }
    if (target.exists() && !target.isWritable()) {
        if (calendar) {
            //: Message box after saving the anniversaries as a calendar file failed: the file is
            //: read-only; %1 is the file.
            return QCoreApplication::translate(
                       "app::ChartSharing",
                       "Die Datei „%1“ ist schreibgeschützt. Der Kalender wurde nicht gespeichert.")
                .arg(file);
        }
        //: Message box after saving the chart's picture failed: the file is read-only; %1 is the
        //: file.
        return QCoreApplication::translate(
                   "app::ChartSharing",
                   "Die Datei „%1“ ist schreibgeschützt. Das Bild wurde nicht gespeichert.")
            .arg(file);
    }
    // Qt tells a refused permission as a file that could not be opened; the file dialog has
    // made sure the folder is there. Asking the folder itself tells nothing where the program
    // runs with other rights than those it is checked with.
    if (error == QFileDevice::OpenError || error == QFileDevice::PermissionsError ||
        (QFileInfo(target.absolutePath()).isDir() &&
         !QFileInfo(target.absolutePath()).isWritable())) {
        if (calendar) {
            //: Message box after saving the anniversaries as a calendar file failed for want of
            //: permission; %1 is the folder.
            return QCoreApplication::translate(
                       "app::ChartSharing",
                       "In den Ordner „%1“ darf nicht geschrieben werden. Der Kalender wurde nicht "
                       "gespeichert.")
                .arg(folder);
        }
        //: Message box after saving the chart's picture failed for want of permission; %1 is the
        //: folder.
        return QCoreApplication::translate(
                   "app::ChartSharing",
                   "In den Ordner „%1“ darf nicht geschrieben werden. Das Bild wurde nicht "
                   "gespeichert.")
            .arg(folder);
    }
    if (calendar) {
        //: Message box after saving the anniversaries as a calendar file failed for another
        //: reason; %1 is the file.
        return QCoreApplication::translate(
                   "app::ChartSharing",
                   "Die Datei „%1“ konnte nicht geschrieben werden. Der Kalender wurde nicht "
                   "gespeichert.")
            .arg(file);
    }
    //: Message box after saving the chart's picture failed for another reason; %1 is the file.
    return QCoreApplication::translate(
               "app::ChartSharing",
               "Die Datei „%1“ konnte nicht geschrieben werden. Das Bild wurde nicht "
               "gespeichert.")
        .arg(file);
}

// Writes data to path through a temporary file in the same folder, renamed to path only once it is
// whole; the reason for the user where it fails.
std::optional<QString> writeWhole(const QByteArray& data, const QFileInfo& target, bool calendar) {
    // QSaveFile writes a temporary file beside the target and renames it over the target only
    // on commit; a file never committed is removed when it goes.
    QSaveFile file(target.filePath());
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit()) {
        return std::nullopt;
    }
    return failureReason(file.error(), target, data.size(), calendar);
}

} // namespace

QByteArray pictureFormat(const QString& path) {
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix.isEmpty()) {
        return QByteArrayLiteral("png");
    }
    return QImageWriter::supportedImageFormats().contains(suffix) ? suffix : QByteArray();
}

QStringList writableSuffixes() {
    QStringList suffixes;
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        suffixes << QString::fromLatin1(format);
    }
    return suffixes;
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
                   "app::ChartSharing",
                   "„%1“ ist ein Ordner. Das Bild wurde nicht gespeichert; bitte einen "
                   "Dateinamen wählen.")
            .arg(QDir::toNativeSeparators(target.absoluteFilePath()));
    }
    // The name says what the file holds: a viewer that trusts bild.jpg must find JPEG in it.
    const QByteArray format = pictureFormat(path);
    if (format.isEmpty()) {
        //: Message box after saving the chart's picture under a name whose ending names no
        //: picture type the program can write; %1 is the ending, %2 the endings it can write.
        return QCoreApplication::translate(
                   "app::ChartSharing",
                   "Ein Bild mit der Endung „.%1“ kann nicht geschrieben werden. Das Bild wurde "
                   "nicht gespeichert; bitte eine dieser Endungen wählen: %2.")
            .arg(target.suffix(), writableSuffixes().join(QStringLiteral(", ")));
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format.constData())) {
        return failureReason(QFileDevice::NoError, target, 0);
    }
    return writeWhole(data, target, false);
}

std::optional<QString> writeCalendar(const QByteArray& calendar, const QString& path) {
    const QFileInfo target(path);
    if (target.isDir()) {
        //: Message box after saving the anniversaries under the name of a folder; %1 is the
        //: folder.
        return QCoreApplication::translate(
                   "app::ChartSharing",
                   "„%1“ ist ein Ordner. Der Kalender wurde nicht gespeichert; bitte einen "
                   "Dateinamen wählen.")
            .arg(QDir::toNativeSeparators(target.absoluteFilePath()));
    }
    return writeWhole(calendar, target, true);
}

} // namespace app
