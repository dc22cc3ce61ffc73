#include "app/shell/display_failure.h"

#include "app/shell/ui_language.h"

#include <QCoreApplication>
#include <QMessageLogger>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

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

// An X server that refuses the connection says why, and libxcb writes that answer straight to
// the standard error output, past Qt's message handler. While the guard lives, that output goes
// to a file in memory instead, so that the answer can go into the one line, and everything else
// is handed on once the display is open.
class KeptErrorOutput {
public:
    void start() {
        std::fflush(stderr);
        file_ = memfd_create("umlaufuhr-stderr", MFD_CLOEXEC);
        original_ = file_ >= 0 ? dup(STDERR_FILENO) : -1;
        if (original_ < 0 || dup2(file_, STDERR_FILENO) < 0) {
            // Without a place to keep it, the output goes where it always went.
            stop();
        }
    }

    // Puts the standard error output back and returns what was written to it meanwhile.
    QByteArray finish() {
        QByteArray kept;
        if (original_ >= 0) {
            std::fflush(stderr);
            dup2(original_, STDERR_FILENO);
            const off_t size = lseek(file_, 0, SEEK_END);
            if (size > 0) {
                kept.resize(static_cast<qsizetype>(size));
                const ssize_t read = pread(file_, kept.data(), static_cast<std::size_t>(size), 0);
                kept.resize(read > 0 ? static_cast<qsizetype>(read) : 0);
            }
        }
        stop();
        return kept;
    }

private:
    void stop() {
        for (int* fd : {&original_, &file_}) {
            if (*fd >= 0) {
                close(*fd);
                *fd = -1;
            }
        }
    }

    int file_ = -1;
    int original_ = -1;
};

KeptErrorOutput& keptErrorOutput() {
    static KeptErrorOutput kept;
    return kept;
}

void writeToStandardError(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

// Qt's first warning names the cause, the platform plugin's own (what follows, such as "Could
// not load the Qt platform plugin", are its consequences); the fatal message where there is none.
QString firstComplaint(const QString& fatal) {
    for (const HeldMessage& message : heldMessages()) {
        if (message.Type != QtDebugMsg && message.Type != QtInfoMsg) {
            return message.Text.simplified();
        }
    }
    return fatal.simplified();
}

[[noreturn]] void exitForMissingDisplay(const QString& fatal) {
    const QString answer = QString::fromLocal8Bit(keptErrorOutput().finish()).simplified();
    // The application object already exists, far enough for translations: the message is in
    // the user's language like every other text.
    const auto translations = installTranslations();
    const QByteArray line =
        noDisplayText(currentDisplayEnvironment(), {firstComplaint(fatal), answer}).toLocal8Bit() +
        '\n';
    writeToStandardError(line);
    // Qt is half made: no destructor, no exit handler may run now.
    std::_Exit(1);
}

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        exitForMissingDisplay(text);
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

QString noDisplayText(const DisplayEnvironment& environment, const DisplayFailure& failure) {
    const QString program = QStringLiteral("umlaufuhr: ");
    const AskedFor asked = askedFor(environment.Platform);
    if (!asked.X11 && !asked.Wayland) {
        return program + QCoreApplication::translate("app", "Qts Plattform %1 lässt sich nicht "
                                                            "starten.")
                             .arg(quoted(asked.Other));
    }
    const bool x11 = asked.X11 && !environment.Display.isEmpty();
    // Only an X server answers a connection it refuses; where one did, that is the reason, also
    // where a Wayland display was tried before it.
    if (x11 && !failure.ServerAnswer.isEmpty()) {
        const QString reason =
            failure.QtMessage.isEmpty()
                ? failure.ServerAnswer
                : failure.QtMessage + QStringLiteral(": ") + failure.ServerAnswer;
        //: Printed on the terminal when the X server at the display (%1, in quotation marks)
        //: answered and refused the connection, for instance for want of the right
        //: authorization; %2 is what Qt and the X server said, in English.
        return program + QCoreApplication::translate("app",
                                                     "Die Anzeige %1 lässt sich nicht öffnen: "
                                                     "Der X-Server dort verweigert die "
                                                     "Verbindung (%2).")
                             .arg(quoted(environment.Display), reason);
    }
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

DisplayFailureGuard::DisplayFailureGuard() : previous_(qInstallMessageHandler(holdOrExit)) {
    keptErrorOutput().start();
}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(previous_);
    writeToStandardError(keptErrorOutput().finish());
    std::vector<HeldMessage> held;
    held.swap(heldMessages());
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.File.c_str(), message.Line,
                                         message.Function.c_str(), message.Category.c_str());
        qt_message_output(message.Type, context, message.Text);
    }
}

} // namespace app
