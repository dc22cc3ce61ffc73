/*
 * Reads files in binary mode, so line endings stay untranslated.
 */
#include "tools/tests/asset_files.h"

#include <QFile>

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}
