/*
 * Decodes with the named format alone; a failed read returns a null image.
 */
#include "app/common/embedded_image.h"

#include <QImageReader>
#include <QString>

QImage readEmbeddedImage(const char* path, const char* format) {
    QImageReader reader(QString::fromLatin1(path), format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
