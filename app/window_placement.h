#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace app {

// Where the top-left corner of a window whose outer frame has the given size goes to centre it on
// screen (the full screen geometry, taskbars included). Odd leftovers lose their half pixel to
// the right and bottom. A window larger than the screen keeps its left or top edge on the
// screen's edge and runs past the opposite one.
[[nodiscard]] QPoint CentredTopLeft(QSize frame, const QRect& screen);

} // namespace app
