#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

namespace app {

// The environment by which Qt chooses and opens its display.
struct DisplayEnvironment {
    QByteArray Platform;       // QT_QPA_PLATFORM
    QByteArray Display;        // DISPLAY
    QByteArray WaylandDisplay; // WAYLAND_DISPLAY
};

[[nodiscard]] DisplayEnvironment currentDisplayEnvironment();

// The one line the program prints when Qt could open none of the displays it tried, naming what
// is missing, for example
//   umlaufuhr: Die Anzeige ":99" lässt sich nicht öffnen: Dort läuft kein X-Server.
// It names the displays the environment names, of the kinds QT_QPA_PLATFORM asks for (both where
// it is unset, whichever Qt then chose to try).
[[nodiscard]] QString noDisplayText(const DisplayEnvironment& environment);

// While it lives, Qt's messages are held back, and a fatal one (Qt aborts when no platform plugin
// starts, which almost always means there is no display) prints noDisplayText and ends the
// program with exit status 1 instead of an abort and a core dump. When it ends, the messages held
// back are handed on as they came. Made around the construction of the application object.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard(DisplayFailureGuard&&) = delete;
    DisplayFailureGuard& operator=(DisplayFailureGuard&&) = delete;

private:
    QtMessageHandler previous_;
};

} // namespace app
