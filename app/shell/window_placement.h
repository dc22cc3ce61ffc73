#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QWidget;
class QWindow;

namespace app {

struct WaylandOutput;

// Where the top-left corner of a window whose outer frame has the given size goes to centre it
// on the screen's available area (the screen without its panels). Odd leftovers lose their half
// pixel to the right and bottom. A frame larger than the area keeps its title bar and left edge
// in it and runs past the opposite edges.
[[nodiscard]] QPoint centredTopLeft(QSize frame, const QRect& available);

// The factor by which a window of the given client size with a frame of the given widths has to
// be shown smaller to fit into the available area, all in the window's own pixels: 1 where it
// fits as it is, otherwise the largest factor in steps of 1/100 at which it does.
[[nodiscard]] double fittingScale(QSize client, const QMargins& frame, const QRect& available);

// The part of a screen that a window can take, in the window's logical pixels, from the screen's
// available area and geometry as Qt reports them and the compositor's outputs. Qt takes a Wayland
// screen's size from the compositor's logical size; mutter's default layout, as GNOME ships it,
// gives there the output's mode in device pixels and scales each window by the output's scale, so
// that a window has only the mode divided by that scale. That is the case where an output at a
// scale above 1 stands where the screen does with a mode of the screen's very size. Everywhere else
// (X11, KWin, mutter's logical layout) the area is the room.
[[nodiscard]] QRect roomOnScreen(const QRect& available, const QRect& geometry,
                                 const std::vector<WaylandOutput>& outputs);

// The frame, in a window's logical pixels, that a window of the Qt platform of that name at that
// device pixel ratio is expected to get before the window system tells: on X11 a window
// manager's common frame, drawn in device pixels; on Wayland the larger of Qt's own title bar and
// KWin's, both drawn at the screen's scale.
[[nodiscard]] QMargins expectedFrame(const QString& platform, qreal ratio);

// fittingScale for the primary screen's available area, with the expected frame: the window
// system tells its frame only once the window is on the screen.
[[nodiscard]] double fittingScaleOnPrimaryScreen(QSize client);

// fittingScale for a window's client of the given size on the window's screen, once the window
// has been shown on Wayland where Qt draws the frame itself and so knows it at once (its own
// title bar, where the compositor leaves decorations to its clients); nothing elsewhere, where
// the frame is the window manager's or the compositor's to tell, if it ever does.
[[nodiscard]] std::optional<double> fittingScaleByOwnFrame(const QWindow& window, QSize client);

// Puts a top-level widget that is about to be shown for the first time where centredTopLeft says
// on the primary screen's available area, by the frame Qt knows or, before a window manager has
// told Qt its frame, by the client area alone. Where no window manager runs, or Qt knows the
// frame, this is the only placement; under a window manager the window is centred once more, and
// only once, by its real frame as soon as Qt learns it, without waiting for anything. Where the
// user moves the window, it stays where the user put it.
void placeOnPrimaryScreen(QWidget& window);

} // namespace app
