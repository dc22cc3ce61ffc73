/*
 * Gathers the embedded pictures of one icon, a pixmap per listed size.
 */
#include "app/shell/window_icon.h"

#include "app/common/embedded_image.h"
#include "assets/resource_paths.h"

#include <QPixmap>
#include <QString>

namespace app {

QIcon windowIcon() {
    QIcon icon;
    for (const int size : assets::ThemeIconSizes) {
        // Each arg() fills the lowest-numbered marker left, so size must come before AppId.
        const QString path = QString::fromLatin1(assets::ThemeIconPathPattern)
                                 .arg(size)
                                 .arg(QLatin1String(assets::AppId));
        // The toLatin1() temporary lives until this statement ends, long enough for the read.
        icon.addPixmap(QPixmap::fromImage(readEmbeddedImage(path.toLatin1().constData(), "png")));
    }
    return icon;
}

} // namespace app
