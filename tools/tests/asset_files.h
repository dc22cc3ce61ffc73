#pragma once

#include <QByteArray>
#include <QString>

// Where the tests find the committed pictures and the generator; both paths come from CMake.
inline QString SourcePath(const char* relative) {
    return QString::fromUtf8(UMLAUFUHR_SOURCE_DIR) + QLatin1Char('/') + QLatin1String(relative);
}

inline QString MakeAssetsPath() {
    return QString::fromUtf8(MAKE_ASSETS_PATH);
}

// The whole file, or an empty array when it cannot be read.
QByteArray ReadAll(const QString& path);
