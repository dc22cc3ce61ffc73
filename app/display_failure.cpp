/*
 * Holds back Qt's log messages while a guard lives and turns a fatal one into a plain explanation
 * of why no display could be opened. The guard's constructor installs HoldOrExit, which queues
 * ordinary messages in Held; its destructor puts the previous handler back and replays the queue
 * through it. A fatal message instead ends the process with status 1, after NoDisplayText has
 * worked out from the environment variables which platforms were tried and which display each
 * would have used.
 */
#include "app/display_failure.h"

#include "app/ui_language.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QMessageLogger>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace app {

namespace {

// Owns copies of the strings, because the pointers in a QMessageLogContext need not stay valid
// once the handler returns.
struct HeldMessage {
    QtMsgType Type;
    std::string Category;
    std::string File;
    std::string Function;
    int Line;
    QString Text;
};

// Only the guard's thread runs while it lives: the application object does not exist yet.
std::vector<HeldMessage>& Held() {
    static std::vector<HeldMessage> held;
    return held;
}

// Messages held so far are dropped on this path: the process ends before the guard's destructor
// could replay them.
[[noreturn]] void ExitForMissingDisplay() {
    // The application object already exists, far enough for translations: the message is in
    // the user's language like every other text.
    const auto translations = InstallTranslations(ChooseLanguage(QLocale::system().uiLanguages()));
    const QByteArray line = NoDisplayText(CurrentDisplayEnvironment()).toLocal8Bit() + '\n';
    // Written straight to stderr: a Qt log call here would only land in HoldOrExit again and be
    // queued.
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    // std::_Exit need not flush stdio buffers, so the line is pushed out first.
    std::fflush(stderr);
    // Qt is half made: no destructor, no exit handler may run now.
    std::_Exit(1);
}

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        ExitForMissingDisplay();
    }
    // Qt leaves file and function null where the context is not recorded, and a std::string must
    // not be built from null.
    auto copy = [](const char* text) { return std::string(text != nullptr ? text : ""); };
    Held().push_back({type, copy(context.category), copy(context.file), copy(context.function),
                      context.line, text});
}

// The platform names Qt tries, in its order, without their arguments.
QList<QByteArray> TriedPlatforms(const DisplayEnvironment& environment) {
    QList<QByteArray> names;
    if (!environment.Platform.isEmpty()) {
        // "XCB:arg;;offscreen" gives "xcb" and "offscreen": empty entries are skipped, arguments
        // cut off, and case is folded for the comparisons in NoDisplayText.
        for (const QByteArray& entry : environment.Platform.split(';')) {
            if (!entry.isEmpty()) {
                names.append(entry.split(':').first().toLower());
            }
        }
        return names;
    }
    // Reached only when no platform is set. Either sign of a Wayland session puts wayland ahead of
    // xcb, which is in the list regardless.
    if (!environment.WaylandDisplay.isEmpty() || environment.SessionType == "wayland") {
        names.append("wayland");
    }
    names.append("xcb");
    return names;
}

QString Quoted(const QByteArray& name) {
    return QLatin1Char('"') + QString::fromLocal8Bit(name) + QLatin1Char('"');
}

} // namespace

// qgetenv gives an empty array for an unset variable, so unset and set-to-nothing are treated
// alike from here on.
DisplayEnvironment CurrentDisplayEnvironment() {
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
            qgetenv("XDG_SESSION_TYPE")};
}

// The cases run from general to specific, and later ones rely on earlier returns: past the first,
// x11 or wayland is true; past the Wayland ones, only X11 is left.
QString NoDisplayText(const DisplayEnvironment& environment) {
    const QString program = QStringLiteral("umlaufuhr: ");
    bool x11 = false;
    bool wayland = false;
    QByteArray other;
    for (const QByteArray& name : TriedPlatforms(environment)) {
        if (name == "xcb") {
            x11 = true;
        } else if (name.startsWith("wayland")) {
            wayland = true;
        } else if (other.isEmpty()) {
            // Only the first other name is kept, and it is reported only if neither X11 nor
            // Wayland was tried: "offscreen;minimal" names "offscreen".
            other = name;
        }
    }
    if (!x11 && !wayland) {
        return program + QCoreApplication::translate("app", "Qts Plattform %1 lässt sich nicht "
                                                            "starten.")
                             .arg(Quoted(other));
    }
    const bool namesX11 = x11 && !environment.Display.isEmpty();
    const bool namesWayland = !environment.WaylandDisplay.isEmpty();
    // With a platform set explicitly this is passed over, so "wayland" without WAYLAND_DISPLAY is
    // reported as wayland-0 below.
    if (!namesX11 && !namesWayland && environment.Platform.isEmpty()) {
        return program + QCoreApplication::translate("app",
                                                     "Keine Anzeige angegeben: Weder DISPLAY noch "
                                                     "WAYLAND_DISPLAY ist gesetzt; das Programm "
                                                     "braucht eine grafische Sitzung.");
    }
    // Qt's Wayland plugin opens wayland-0 when WAYLAND_DISPLAY names none.
    const QByteArray waylandName = namesWayland ? environment.WaylandDisplay : "wayland-0";
    // If both were tried but DISPLAY is empty, there is no X display to name, and the Wayland-only
    // text below is used.
    if (wayland && x11 && namesX11) {
        return program + QCoreApplication::translate("app",
                                                     "Weder die Wayland-Anzeige %1 noch die "
                                                     "Anzeige %2 lässt sich öffnen: Dort läuft "
                                                     "kein Wayland-Compositor und kein X-Server.")
                             .arg(Quoted(waylandName), Quoted(environment.Display));
    }
    if (wayland) {
        return program + QCoreApplication::translate("app",
                                                     "Die Wayland-Anzeige %1 lässt sich nicht "
                                                     "öffnen: Dort läuft kein Wayland-Compositor.")
                             .arg(Quoted(waylandName));
    }
    if (!namesX11) {
        return program + QCoreApplication::translate("app", "Keine X-Anzeige angegeben: DISPLAY "
                                                            "ist nicht gesetzt.");
    }
    return program + QCoreApplication::translate("app", "Die Anzeige %1 lässt sich nicht öffnen: "
                                                        "Dort läuft kein X-Server.")
                         .arg(Quoted(environment.Display));
}

DisplayFailureGuard::DisplayFailureGuard() : previous_(qInstallMessageHandler(HoldOrExit)) {}

DisplayFailureGuard::~DisplayFailureGuard() {
    // Must come before the replay: with HoldOrExit still installed, the messages would be queued
    // again instead of reaching the previous handler.
    qInstallMessageHandler(previous_);
    std::vector<HeldMessage> held;
    // Swapping empties the shared queue, so a later guard does not replay these messages.
    held.swap(Held());
    for (const HeldMessage& message : held) {
        // The logger keeps these pointers without copying, so message has to outlive it, as it
        // does within one pass of the loop.
        const QMessageLogger logger(message.File.c_str(), message.Line, message.Function.c_str(),
                                    message.Category.c_str());
        const QByteArray text = message.Text.toUtf8();
        switch (message.Type) {
        case QtDebugMsg:
            // The text goes in as an argument, not as the format, so a percent sign in it is
            // printed as it stands.
            logger.debug("%s", text.constData());
            break;
        case QtInfoMsg:
            logger.info("%s", text.constData());
            break;
        case QtCriticalMsg:
            logger.critical("%s", text.constData());
            break;
        // Warnings come here; a fatal message is never in the queue, since HoldOrExit does not
        // return from one.
        default:
            logger.warning("%s", text.constData());
            break;
        }
    }
}

} // namespace app
