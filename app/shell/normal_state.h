#pragma once

class QWidget;

namespace app {

// The window has one size, so it is neither maximised nor shown full screen. Its flags (no
// maximise button) and its fixed size (minimum = maximum in the window manager's size hints, on
// Wayland as on X11) say so, and openbox, IceWM, xfwm4 and KWin offer no way to maximise it. Two
// maximise it all the same, and only there does this undo anything: Qt's own title bar on
// Wayland (drawn where the compositor leaves decorations to its clients, as mutter does) offers
// Maximise whatever the flags and size say, and mutter then moves the window into the corner of
// the screen as a maximised one; Fluxbox carries out a pager's request to maximise and even
// makes the window larger. The window then goes back to its normal state at once, where it was.
// Qt tells of the change only once the window system has made it, so the user sees the window
// jump back. Call once the window is shown, for the top-level window on the screen.
void keepNormalState(QWidget& window);

} // namespace app
