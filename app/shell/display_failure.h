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

// What was said while Qt tried to open the display: Qt's first complaint, such as the X11
// plugin's "could not connect to display :0", and the answer of an X server that refused the
// connection, which the X libraries write to the standard error output themselves, such as
// "Invalid MIT-MAGIC-COOKIE-1 key". The answer is empty where nothing listens at the display.
struct DisplayFailure {
    QString QtMessage;
    QString ServerAnswer;
};

// The one line the program prints when Qt could open none of the displays it tried, naming what
// is missing, for example
//   umlaufuhr: Die Anzeige ":99" lässt sich nicht öffnen: Dort läuft kein X-Server.
// It names the displays the environment names, of the kinds QT_QPA_PLATFORM asks for (both where
// it is unset, whichever Qt then chose to try). Where an X server answered and refused, it says
// so with what Qt and the server said:
//   umlaufuhr: Die Anzeige ":0" lässt sich nicht öffnen: Der X-Server dort verweigert die
//   Verbindung (could not connect to display :0: Invalid MIT-MAGIC-COOKIE-1 key).
[[nodiscard]] QString noDisplayText(const DisplayEnvironment& environment,
                                    const DisplayFailure& failure = {});

// While it lives, Qt's messages are held back and what is written to the standard error output
// is kept. A fatal message (Qt aborts when no platform plugin starts, which almost always means
// there is no display or it refused the connection) prints noDisplayText and ends the program
// with exit status 1 instead of an abort and a core dump. When it ends, the output kept and then
// the messages held back are handed on as they came. Made around the construction of the
// application object.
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
