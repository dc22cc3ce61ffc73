#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace app {

// Where the top-left corner of a window whose outer frame has the given size goes to centre it on
// screen (the full screen geometry, taskbars included). Odd leftovers lose their half pixel to
// the right and bottom. A window larger than the screen keeps its left or top edge on the
// screen's edge and runs past the opposite one.
[[nodiscard]] QPoint CentredTopLeft(QSize frame, const QRect& screen);

// The same, moved into the available area (the screen without its panels) where the centred
// frame would stick out of it; a frame larger than the area keeps its title bar and left edge in.
[[nodiscard]] QPoint PlacedTopLeft(QSize frame, const QRect& screen, const QRect& available);

// The device pixel ratio at which a window of the given client size (in its own pixels) with a
// frame of the given widths (device pixels) fits into the available area (device pixels): the
// current ratio where it fits already, otherwise the largest ratio in steps of 1/100 at which it
// does, but not below 1, where Qt's painter stops scaling (nor above the current ratio). The
// whole window is then drawn smaller, its layout as it is.
[[nodiscard]] double FittingPixelRatio(QSize client, const QMargins& frame, const QRect& available,
                                       double current);

// The factor by which a picture of the window at the given device pixel ratio (the one
// FittingPixelRatio chose) has to be scaled to fit into the available area, sizes as there: 1
// where it fits as it is, otherwise the largest factor in steps of 1/100 at which it does. A ratio
// the user set below 1 is left to answer for the fit: 1.
[[nodiscard]] double FittingViewScale(QSize client, const QMargins& frame, const QRect& available,
                                      double ratio);

// Where the primary screen's available area cannot hold the window at the ratio the program
// started with, makes Qt draw every window at the fitting ratio (Qt's global scale factor, the
// one QT_SCALE_FACTOR sets). A frame that is unknown counts as a common title bar and border.
// Must be called before any window exists. Returns what is left to do where even a ratio of 1
// does not fit: the factor the window's picture must be scaled by (1 where nothing is left).
[[nodiscard]] double FitToScreen(QSize client, const std::optional<QMargins>& frame);

// Puts a top-level widget that is about to be shown for the first time where PlacedTopLeft says on
// the primary screen. With the frame known in advance (device pixels) it is centred by its outer
// size at once and does not jump when the frame appears; otherwise Qt's idea of the frame counts.
void PlaceOnPrimaryScreen(QWidget& window, const std::optional<QMargins>& frame);

} // namespace app
