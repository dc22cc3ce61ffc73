/*
 * Checks the German message for a display that cannot be opened, and the guard that holds back
 * output while the opening is tried. The message test runs a table of environments and failures
 * through noDisplayText. The guard test puts a temporary file in place of standard error and a
 * recording handler in place of Qt's, then starts the guard on top of both. What the guard hands
 * on therefore lands where the test can read it, and can be compared before and after the guard
 * ends.
 */
#include "app/shell/display_failure.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <unistd.h>

namespace app {
namespace {

// What Qt and libxcb say when the X server at :77 refuses the connection for want of the
// authorization it asks for, or for a wrong one.
const DisplayFailure NoCookie{QStringLiteral("could not connect to display :77"),
                              QStringLiteral("Authorization required, but no authorization "
                                             "protocol specified")};
const DisplayFailure WrongCookie{QStringLiteral("could not connect to display :77"),
                                 QStringLiteral("Invalid MIT-MAGIC-COOKIE-1 key")};
// Where nothing listens at the display, Qt says the same and no server answers.
const DisplayFailure NobodyThere{QStringLiteral("could not connect to display :77"), QString()};

TEST(noDisplayText, NamesWhatIsMissingForTheDisplaysTheEnvironmentNames) {
    const struct {
        const char* Name;
        // In the order platform asked for, DISPLAY, WAYLAND_DISPLAY; an empty string stands for
        // one that is not set. With {"xcb;wayland", ":3", ""} both displays are named in the text,
        // the Wayland one as "wayland-0" because no name was given.
        DisplayEnvironment Environment;
        const char* Text;
        // Rows that leave this out get two empty strings, which give the same text as a display
        // where no server answered.
        DisplayFailure Failure = {};
    } cases[] = {
        {"X display without a server",
         {"", ":99", ""},
         "umlaufuhr: Die Anzeige \":99\" lässt sich nicht öffnen: Dort läuft kein X-Server."},
        {"nothing set",
         {"", "", ""},
         "umlaufuhr: Keine Anzeige angegeben: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt; das "
         "Programm braucht eine grafische Sitzung."},
        {"Wayland asked for, no compositor, no name",
         {"wayland", "", ""},
         "umlaufuhr: Die Wayland-Anzeige \"wayland-0\" lässt sich nicht öffnen: Dort läuft kein "
         "Wayland-Compositor."},
        {"Wayland display named by the session",
         {"", "", "wayland-1"},
         "umlaufuhr: Die Wayland-Anzeige \"wayland-1\" lässt sich nicht öffnen: Dort läuft kein "
         "Wayland-Compositor."},
        {"a Wayland and an X display, neither there",
         {"", ":1", "wayland-1"},
         "umlaufuhr: Weder die Wayland-Anzeige \"wayland-1\" noch die Anzeige \":1\" lässt sich "
         "öffnen: Dort läuft kein Wayland-Compositor und kein X-Server."},
        {"xcb asked for without DISPLAY",
         {"xcb", "", ""},
         "umlaufuhr: Keine X-Anzeige angegeben: DISPLAY ist nicht gesetzt."},
        {"xcb with arguments",
         {"xcb:nodpi", ":5", ""},
         "umlaufuhr: Die Anzeige \":5\" lässt sich nicht öffnen: Dort läuft kein X-Server."},
        {"Wayland asked for, an X display named but not asked for",
         {"wayland", ":0", ""},
         "umlaufuhr: Die Wayland-Anzeige \"wayland-0\" lässt sich nicht öffnen: Dort läuft kein "
         "Wayland-Compositor."},
        {"X11 or else Wayland asked for, only an X display named",
         {"xcb;wayland", ":3", ""},
         "umlaufuhr: Weder die Wayland-Anzeige \"wayland-0\" noch die Anzeige \":3\" lässt sich "
         "öffnen: Dort läuft kein Wayland-Compositor und kein X-Server."},
        {"another platform",
         {"eglfs", ":0", ""},
         "umlaufuhr: Qts Plattform \"eglfs\" lässt sich nicht starten."},
        {"X server without a cookie for the program",
         {"", ":77", ""},
         "umlaufuhr: Die Anzeige \":77\" lässt sich nicht öffnen: Der X-Server dort verweigert "
         "die Verbindung (could not connect to display :77: Authorization required, but no "
         "authorization protocol specified).",
         NoCookie},
        {"X server given the wrong cookie",
         {"xcb", ":77", ""},
         "umlaufuhr: Die Anzeige \":77\" lässt sich nicht öffnen: Der X-Server dort verweigert "
         "die Verbindung (could not connect to display :77: Invalid MIT-MAGIC-COOKIE-1 key).",
         WrongCookie},
        {"Qt's words where nothing answered",
         {"", ":77", ""},
         "umlaufuhr: Die Anzeige \":77\" lässt sich nicht öffnen: Dort läuft kein X-Server.",
         NobodyThere},
        {"a refusal with no word from Qt",
         {"", ":77", ""},
         "umlaufuhr: Die Anzeige \":77\" lässt sich nicht öffnen: Der X-Server dort verweigert "
         "die Verbindung (Invalid MIT-MAGIC-COOKIE-1 key).",
         {QString(), WrongCookie.ServerAnswer}},
        {"Wayland tried first, then the X server refused",
         {"", ":77", "wayland-1"},
         "umlaufuhr: Die Anzeige \":77\" lässt sich nicht öffnen: Der X-Server dort verweigert "
         "die Verbindung (could not connect to display :77: Invalid MIT-MAGIC-COOKIE-1 key).",
         WrongCookie},
        {"Wayland asked for: an answer on the side is no X server's",
         {"wayland", ":77", ""},
         "umlaufuhr: Die Wayland-Anzeige \"wayland-0\" lässt sich nicht öffnen: Dort läuft kein "
         "Wayland-Compositor.",
         WrongCookie},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The conversion yields UTF-8, so the umlauts compare byte for byte with the literals, and
        // comparing a std::string with Text compares contents, not pointers.
        EXPECT_EQ(noDisplayText(c.Environment, c.Failure).toStdString(), c.Text);
    }
}

// A message handler is a plain function pointer and can capture nothing, so the list it fills has
// to be reachable from outside the test. It outlives a single test and must be cleared before use.
QStringList& recordedMessages() {
    static QStringList recorded;
    return recorded;
}

void recordMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
    recordedMessages().append(text);
}

// The test's own standard error output, in a file while it lives.
class ErrorOutputFile {
public:
    // Flushing first sends text still buffered to the real standard error instead of the file. The
    // duplicate keeps that output open, because dup2 then makes the descriptor refer to the file,
    // for stdio and for direct writes alike.
    ErrorOutputFile() : file_(std::tmpfile()) {
        std::fflush(stderr);
        original_ = dup(STDERR_FILENO);
        dup2(fileno(file_), STDERR_FILENO);
    }
    // The flush must come before the descriptor is switched back, or buffered text would miss the
    // file. The duplicate can be closed once the descriptor refers to the old output again;
    // closing the stream also deletes the temporary file.
    ~ErrorOutputFile() {
        std::fflush(stderr);
        dup2(original_, STDERR_FILENO);
        close(original_);
        std::fclose(file_);
    }
    // A copy or a moved-from object would restore and close the same descriptors a second time.
    ErrorOutputFile(const ErrorOutputFile&) = delete;
    ErrorOutputFile& operator=(const ErrorOutputFile&) = delete;
    ErrorOutputFile(ErrorOutputFile&&) = delete;
    ErrorOutputFile& operator=(ErrorOutputFile&&) = delete;

    // Returns what has arrived so far, up to 4096 bytes, and an empty string when nothing was
    // written or the read failed.
    [[nodiscard]] std::string written() const {
        std::fflush(stderr);
        std::string text(4096, '\0');
        // Reads from offset 0 without moving the file position. Standard error shares that
        // position, so an ordinary seek and read would change where the next output is written.
        const ssize_t size = pread(fileno(file_), text.data(), text.size(), 0);
        text.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        return text;
    }

private:
    std::FILE* file_;
    int original_ = -1;
};

// Where the display opens, nothing said meanwhile is lost: what the libraries wrote to the
// standard error output comes out when the guard ends, and then Qt's messages, as they came.
TEST(DisplayFailureGuard, HandsOnWhatWasSaidWhileItLived) {
    // Must exist before the guard, so that the guard finds the file as standard error and gives
    // its held text back to it.
    const ErrorOutputFile output;
    recordedMessages().clear();
    // Installed before the guard starts, so this is the handler that receives the held messages
    // afterwards.
    const QtMessageHandler before = qInstallMessageHandler(recordMessage);
    {
        const DisplayFailureGuard guard;
        std::fputs("written by a library\n", stderr);
        // Bypasses stdio, so a guard that caught only the stream's output would let this line
        // through. The size passed on leaves out the terminating null.
        const char direct[] = "and straight to the descriptor\n";
        ASSERT_EQ(write(STDERR_FILENO, direct, sizeof direct - 1),
                  static_cast<ssize_t>(sizeof direct - 1));
        qWarning("a warning of Qt's");
        // Nothing may come through while the guard lives; the two checks after the block then show
        // that it was delayed, not dropped.
        EXPECT_EQ(output.written(), "");
        EXPECT_TRUE(recordedMessages().isEmpty());
    }
    EXPECT_EQ(output.written(), "written by a library\nand straight to the descriptor\n");
    EXPECT_EQ(recordedMessages(), QStringList{QStringLiteral("a warning of Qt's")});
    qInstallMessageHandler(before);
}

} // namespace
} // namespace app
