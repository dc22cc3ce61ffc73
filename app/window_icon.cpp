/*
 * Gathers the embedded icon pictures, one per theme size, into a single QIcon.
 */
#include "app/window_icon.h"

#include "assets/resource_paths.h"

#include <QString>

namespace app {

QIcon WindowIcon() {
    QIcon icon;
    for (const int size : assets::ThemeIconSizes) {
        // The first arg fills both %1 markers, so 16 gives 16x16; the second then fills %2.
        icon.addFile(QString::fromLatin1(assets::ThemeIconPathPattern)
                         .arg(size)
                         .arg(QLatin1String(assets::AppId)),
                     QSize(size, size));
    }
    return icon;
}

} // namespace app
