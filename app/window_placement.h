#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace app {

// Where the top-left corner of a window whose outer frame has the given size goes to centre it on
// screen (the full screen geometry, taskbars included). Odd leftovers lose their half pixel to
// the right and bottom. A window larger than the screen keeps its left or top edge on the
// screen's edge and runs past the opposite one.
[[nodiscard]] QPoint centredTopLeft(QSize frame, const QRect& screen);

// The same, moved into the available area (the screen without its panels) where the centred
// frame would stick out of it; a frame larger than the area keeps its title bar and left edge in.
[[nodiscard]] QPoint placedTopLeft(QSize frame, const QRect& screen, const QRect& available);

// The factor by which a window of the given client size with a frame of the given widths has to
// be shown smaller to fit into the available area, all in the window's own pixels: 1 where it
// fits as it is, otherwise the largest factor in steps of 1/100 at which it does.
[[nodiscard]] double fittingScale(QSize client, const QMargins& frame, const QRect& available);

// fittingScale for the primary screen's available area, with the frame a window manager commonly
// draws: the window manager tells its frame only once the window is on the screen.
[[nodiscard]] double fittingScaleOnPrimaryScreen(QSize client);

// Puts a top-level widget that is about to be shown for the first time where placedTopLeft says
// on the primary screen, counting the frame a window manager commonly draws, and centres it once
// more by its real frame as soon as Qt learns that frame from the window manager, before the
// window is first drawn. Where the window manager's frame is as expected, the window does not
// move; where the user moves the window, it stays where the user put it.
void placeOnPrimaryScreen(QWidget& window);

} // namespace app
