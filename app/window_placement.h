#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace app {

// Where the top-left corner of a window whose outer frame has the given size goes to centre it
// on the screen's available area (the screen without its panels). Odd leftovers lose their half
// pixel to the right and bottom. A frame larger than the area keeps its title bar and left edge
// in it and runs past the opposite edges.
[[nodiscard]] QPoint centredTopLeft(QSize frame, const QRect& available);

// The factor by which a window of the given client size with a frame of the given widths has to
// be shown smaller to fit into the available area, all in the window's own pixels: 1 where it
// fits as it is, otherwise the largest factor in steps of 1/100 at which it does.
[[nodiscard]] double fittingScale(QSize client, const QMargins& frame, const QRect& available);

// fittingScale for the primary screen's available area, with the frame a window manager commonly
// draws: the window manager tells its frame only once the window is on the screen.
[[nodiscard]] double fittingScaleOnPrimaryScreen(QSize client);

// Puts a top-level widget that is about to be shown for the first time where centredTopLeft says
// on the primary screen's available area, by the frame Qt knows or, before a window manager has
// told Qt its frame, by the client area alone. Where no window manager runs, or Qt knows the
// frame, this is the only placement; under a window manager the window is centred once more by
// its real frame as soon as Qt learns it, at the first picture at the latest, without waiting
// for anything. Where the user moves the window, it stays where the user put it.
void placeOnPrimaryScreen(QWidget& window);

} // namespace app
