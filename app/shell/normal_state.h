#pragma once

class QWidget;

namespace app {

// The window has one size, so it is neither maximised nor shown full screen. Qt's own title bar
// on Wayland (drawn where the compositor leaves decorations to its clients, as mutter does)
// offers Maximise whatever the window's flags and fixed size say, and mutter then moves the
// window into the corner of the screen as a maximised one; a window manager or a key binding may
// ask the same. Whichever asks, the window goes back to its normal state at once, where it was.
// Call once the window is shown, for the top-level window on the screen.
void keepNormalState(QWidget& window);

} // namespace app
