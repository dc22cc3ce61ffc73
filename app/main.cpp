#include "app/display_failure.h"
#include "app/form1.h"
#include "app/scaled_window.h"
#include "app/termination.h"
#include "app/window_icon.h"
#include "app/window_manager_hints.h"
#include "app/window_placement.h"
#include "assets/resource_paths.h"

#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>

#include <clocale>
#include <optional>

int main(int argc, char* argv[]) {
    // The date texts follow the user's locale through the C library.
    std::setlocale(LC_ALL, "");
    // The program has no command line, so Qt is not handed one either: its own options
    // (-reverse, -qwindowtitle, -style and the like) would change the window.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    // X11 ships no compose table (dead keys and the Compose key) for several hundred locale
    // names, th_TH.UTF-8 and de_DE among them, and leaves some out on purpose; Qt's compose
    // input method then warns on every start. The pickers take digits and separators, which
    // need no composing, so that one category is kept quiet; every other message still shows,
    // and QT_LOGGING_RULES can turn it back on.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.xkb.compose.warning=false"));
    std::optional<app::DisplayFailureGuard> noDisplay(std::in_place);
    QApplication app(qtArgc, qtArgv);
    noDisplay.reset();
    QApplication::setApplicationName(QStringLiteral("Umlaufuhr"));
    QApplication::setApplicationDisplayName(QStringLiteral("Umlaufuhr"));
    QApplication::setWindowIcon(app::WindowIcon());
    // Wayland compositors and taskbars match the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QLatin1String(assets::AppId));

    // A screen too small for the window at its scale gets the whole window smaller, decided
    // before the window exists.
    const std::optional<QMargins> frame = app::FrameExtentsInAdvance();
    const double pictureScale = app::FitToScreen(app::TForm1::ClientSize, frame);
    app::TForm1 Form1;
    Form1.SetFrameExtents(frame);
    if (pictureScale < 1) {
        app::ScaledWindow scaled(Form1, pictureScale, frame);
        app::CloseOnTerminationRequest(scaled);
        scaled.show();
        return app.exec();
    }
    app::CloseOnTerminationRequest(Form1);
    Form1.show();
    return app.exec();
}
