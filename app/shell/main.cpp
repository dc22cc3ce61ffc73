#include "app/chartview/chart_view.h"
#include "app/shell/display_failure.h"
#include "app/shell/main_window.h"
#include "app/shell/normal_state.h"
#include "app/shell/scaled_window.h"
#include "app/shell/termination.h"
#include "app/shell/ui_language.h"
#include "app/shell/window_icon.h"
#include "app/shell/window_placement.h"
#include "assets/resource_paths.h"

#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QTranslator>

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
    // The words follow the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); the dates
    // keep following LC_TIME through the C library.
    const auto translations = app::installTranslations();
    // Wayland compositors and taskbars match the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QLatin1String(assets::AppId));

    // A screen whose available area cannot hold the window at its scale gets the whole window
    // smaller, as one picture.
    const double pictureScale = app::fittingScaleOnPrimaryScreen(app::MainWindow::ClientSize);
    app::MainWindow window;
    // The window's icon, seven sizes to decode and hand to the window system, is no part of the
    // first picture: it follows as soon as that picture is on the screen.
    QObject::connect(
        window.chart(), &app::ChartView::painted, &app,
        [] { QApplication::setWindowIcon(app::windowIcon()); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    if (pictureScale < 1) {
        app::ScaledWindow scaled(window, pictureScale);
        app::closeOnTerminationRequest(scaled);
        scaled.show();
        app::keepNormalState(scaled);
        return app.exec();
    }
    app::closeOnTerminationRequest(window);
    window.show();
    app::keepNormalState(window);
    return app.exec();
}
