#pragma once

#include <QMargins>

#include <chrono>
#include <optional>

class QWidget;

namespace app {

// What the program tells an X11 window manager about its one window before the window is first
// mapped, and what it learns back. Elsewhere (Wayland, offscreen) there is nothing to say: the
// compositor places and decorates the window.
//
// The window may be moved and closed but neither resized, minimised nor maximised. Qt writes
// the size limits into WM_NORMAL_HINTS and leaves minimising and maximising out of the Motif
// hints, but those hints still offer resizing and a resize handle; here they ask for a border
// and a title with the window menu, for moving and closing, and nothing else. Window managers
// that honour the Motif hints, Fluxbox among them, then offer no minimise or maximise.
// Openbox takes maximising away for the fixed size but keeps minimising for every window that
// task lists show, by design: it never lets Motif hints remove a title-bar button.
//
// Writes those hints onto the window; must be called once the native window exists and before
// it is mapped (from the first showEvent). Does nothing where there is no X11.
void PrepareForWindowManager(QWidget* window);

// The widths of the frame an X11 window manager is going to put around a window with those hints,
// in device pixels, asked for before any window of the program exists
// (_NET_REQUEST_FRAME_EXTENTS on an unmapped window of its own). No frame (zero margins) when no
// window manager runs; nothing when the frame is unknown: no X11 (the compositor decorates), or
// a window manager without support for the request or without an answer in time (Fluxbox
// announces the request but answers it only for windows it manages).
std::optional<QMargins>
FrameExtentsInAdvance(std::chrono::milliseconds timeout = std::chrono::milliseconds(250));

} // namespace app
