#include "app/window_placement.h"

#include <algorithm>

namespace app {

QPoint CentredTopLeft(QSize frame, const QRect& screen) {
    const int left = std::max(0, (screen.width() - frame.width()) / 2);
    const int top = std::max(0, (screen.height() - frame.height()) / 2);
    return screen.topLeft() + QPoint(left, top);
}

} // namespace app
