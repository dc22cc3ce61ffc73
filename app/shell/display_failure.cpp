#include "app/shell/display_failure.h"

#include "app/shell/ui_language.h"

#include <QCoreApplication>
#include <QMessageLogger>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace app {

namespace {

struct HeldMessage {
    QtMsgType Type;
    std::string Category;
    std::string File;
    std::string Function;
    int Line;
    QString Text;
};

// Only the guard's thread runs while it lives: the application object does not exist yet.
std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> held;
    return held;
}

[[noreturn]] void exitForMissingDisplay() {
    // The application object already exists, far enough for translations: the message is in
    // the user's language like every other text.
    const auto translations = installTranslations();
    const QByteArray line = noDisplayText(currentDisplayEnvironment()).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
    // Qt is half made: no destructor, no exit handler may run now.
    std::_Exit(1);
}

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        exitForMissingDisplay();
    }
    auto copy = [](const char* text) { return std::string(text != nullptr ? text : ""); };
    heldMessages().push_back({type, copy(context.category), copy(context.file),
                              copy(context.function), context.line, text});
}

// The kinds of display the user's QT_QPA_PLATFORM asks for, without their arguments; where it is
// unset, Qt makes its own choice, and both kinds count.
struct AskedFor {
    bool X11 = true;
    bool Wayland = true;
    QByteArray Other;
};

AskedFor askedFor(const QByteArray& platform) {
    if (platform.isEmpty()) {
        return {};
    }
    AskedFor asked{false, false, {}};
    for (const QByteArray& entry : platform.split(';')) {
        const QByteArray name = entry.split(':').first().toLower();
        if (name == "xcb") {
            asked.X11 = true;
        } else if (name.startsWith("wayland")) {
            asked.Wayland = true;
        } else if (!name.isEmpty() && asked.Other.isEmpty()) {
            asked.Other = name;
        }
    }
    return asked;
}

QString quoted(const QByteArray& name) {
    return QLatin1Char('"') + QString::fromLocal8Bit(name) + QLatin1Char('"');
}

} // namespace

DisplayEnvironment currentDisplayEnvironment() {
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")};
}

QString noDisplayText(const DisplayEnvironment& environment) {
    const QString program = QStringLiteral("umlaufuhr: ");
    const AskedFor asked = askedFor(environment.Platform);
    if (!asked.X11 && !asked.Wayland) {
        return program + QCoreApplication::translate("app", "Qts Plattform %1 lässt sich nicht "
                                                            "starten.")
                             .arg(quoted(asked.Other));
    }
    const bool x11 = asked.X11 && !environment.Display.isEmpty();
    // Asked for by name, Wayland has a display even where WAYLAND_DISPLAY names none: the
    // Wayland library's default, wayland-0.
    const bool wayland =
        asked.Wayland && (!environment.WaylandDisplay.isEmpty() || !environment.Platform.isEmpty());
    const QByteArray waylandName =
        environment.WaylandDisplay.isEmpty() ? QByteArray("wayland-0") : environment.WaylandDisplay;
    if (x11 && wayland) {
        return program + QCoreApplication::translate("app",
                                                     "Weder die Wayland-Anzeige %1 noch die "
                                                     "Anzeige %2 lässt sich öffnen: Dort läuft "
                                                     "kein Wayland-Compositor und kein X-Server.")
                             .arg(quoted(waylandName), quoted(environment.Display));
    }
    if (wayland) {
        return program + QCoreApplication::translate("app",
                                                     "Die Wayland-Anzeige %1 lässt sich nicht "
                                                     "öffnen: Dort läuft kein Wayland-Compositor.")
                             .arg(quoted(waylandName));
    }
    if (x11) {
        return program + QCoreApplication::translate("app", "Die Anzeige %1 lässt sich nicht "
                                                            "öffnen: Dort läuft kein X-Server.")
                             .arg(quoted(environment.Display));
    }
    if (!asked.Wayland) {
        return program + QCoreApplication::translate("app", "Keine X-Anzeige angegeben: DISPLAY "
                                                            "ist nicht gesetzt.");
    }
    return program + QCoreApplication::translate("app",
                                                 "Keine Anzeige angegeben: Weder DISPLAY noch "
                                                 "WAYLAND_DISPLAY ist gesetzt; das Programm "
                                                 "braucht eine grafische Sitzung.");
}

DisplayFailureGuard::DisplayFailureGuard() : previous_(qInstallMessageHandler(holdOrExit)) {}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(previous_);
    std::vector<HeldMessage> held;
    held.swap(heldMessages());
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.File.c_str(), message.Line,
                                         message.Function.c_str(), message.Category.c_str());
        qt_message_output(message.Type, context, message.Text);
    }
}

} // namespace app
