#include "app/shell/normal_state.h"

#include "app/shell/main_window.h"
#include "app/shell/scaled_window.h"
#include "app/tests/german_dates.h"
#include "chart/chart.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace app {

namespace {

// Each way a window may be asked to take the whole screen: Qt's own title bar on Wayland sets the
// window's state directly, a program or a key binding goes through the widget.
struct Request {
    const char* Name;
    std::function<void(QWidget&)> Ask;
};

const Request Requests[] = {
    {"Maximise in Qt's title bar",
     [](QWidget& w) {
         w.windowHandle()->setWindowStates(w.windowHandle()->windowStates() ^ Qt::WindowMaximized);
     }},
    {"maximised through the widget", [](QWidget& w) { w.showMaximized(); }},
    {"full screen", [](QWidget& w) { w.showFullScreen(); }},
    {"full screen through the window", [](QWidget& w) { w.windowHandle()->showFullScreen(); }},
};

// Asks each request of a shown window and expects it back in its normal state where it was, at
// its own size, once the events have run.
void ExpectEveryRequestRefused(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    keepNormalState(window);
    const QRect before = window.geometry();
    for (const Request& request : Requests) {
        SCOPED_TRACE(request.Name);
        request.Ask(window);
        EXPECT_TRUE(QTest::qWaitFor(
            [&window] { return window.windowHandle()->windowStates() == Qt::WindowNoState; }));
        QApplication::processEvents();
        EXPECT_EQ(window.windowState(), Qt::WindowNoState);
        EXPECT_EQ(window.geometry(), before);
        EXPECT_TRUE(window.isVisible());
    }
}

TEST(keepNormalState, TheWindowIsNeitherMaximisedNorFullScreen) {
    MainWindow window(chart::LayOutChart, [] { return GermanDates(); });
    ExpectEveryRequestRefused(window);
}

TEST(keepNormalState, TheScaledWindowIsNeitherMaximisedNorFullScreen) {
    MainWindow window(chart::LayOutChart, [] { return GermanDates(); });
    ScaledWindow scaled(window, 0.5);
    ExpectEveryRequestRefused(scaled);
}

// Minimising is still the window system's to offer: the window comes back as it was.
TEST(keepNormalState, MinimisingIsLeftAlone) {
    MainWindow window(chart::LayOutChart, [] { return GermanDates(); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    keepNormalState(window);
    window.showMinimized();
    // A refusal would come with the events queued by now.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(window.windowState(), Qt::WindowMinimized);
}

} // namespace

} // namespace app
