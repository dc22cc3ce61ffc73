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
// Returns the widths of the frame the window manager is going to put around the window, in
// the widget's (logical) pixels, when a running window manager answers
// _NET_REQUEST_FRAME_EXTENTS within the timeout; nothing when there is no X11, no window
// manager, no support for the request or no answer in time. Must be called once the native
// window exists and before it is mapped (from the first showEvent).
std::optional<QMargins>
PrepareForWindowManager(QWidget* window,
                        std::chrono::milliseconds timeout = std::chrono::milliseconds(250));

} // namespace app
