#include "app/shell/window_placement.h"

#include <gtest/gtest.h>

#include <string>

#include <QMargins>

#include <ostream>

namespace app {

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace {

TEST(centredTopLeft, CentresOnTheAvailableAreaAndKeepsTheTitleBarIn) {
    const struct {
        const char* Name;
        QSize Frame;
        QRect Available;
        QPoint TopLeft;
    } cases[] = {
        {"frameless window, odd leftovers round down", QSize(956, 649), QRect(0, 0, 1280, 1024),
         QPoint(162, 187)},
        {"framed window", QSize(962, 678), QRect(0, 0, 1920, 1080), QPoint(479, 201)},
        {"exact fit", QSize(956, 649), QRect(0, 0, 956, 649), QPoint(0, 0)},
        {"a panel at the bottom", QSize(958, 672), QRect(0, 0, 1280, 994), QPoint(161, 161)},
        {"a panel at the top", QSize(958, 672), QRect(0, 40, 1280, 680), QPoint(161, 44)},
        {"a panel on the left, area narrower than the frame", QSize(958, 672),
         QRect(100, 0, 924, 768), QPoint(100, 48)},
        {"area smaller both ways", QSize(956, 649), QRect(0, 0, 800, 600), QPoint(0, 0)},
        {"area lower only", QSize(956, 649), QRect(0, 0, 1280, 480), QPoint(162, 0)},
        {"area far smaller", QSize(956, 649), QRect(0, 0, 320, 200), QPoint(0, 0)},
        {"second screen with a panel", QSize(958, 672), QRect(1280, 0, 1366, 738),
         QPoint(1484, 33)},
        {"area not at the origin", QSize(956, 649), QRect(1280, 100, 1920, 1080),
         QPoint(1762, 315)},
        {"too large for an area not at the origin", QSize(956, 649), QRect(1280, 100, 800, 600),
         QPoint(1280, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(centredTopLeft(c.Frame, c.Available), c.TopLeft);
    }
}

// The factor the window is shown smaller by, all sizes in the window's own pixels: at 125 % a
// 1366 x 768 screen is 1093 x 614 of them.
TEST(fittingScale, ShrinksTheWindowWithItsFrameIntoTheAvailableArea) {
    const QSize client(956, 649);
    const struct {
        const char* Name;
        QMargins Frame;
        QRect Available;
        double Scale;
    } cases[] = {
        {"fits with room to spare", QMargins(1, 23, 1, 5), QRect(0, 0, 1280, 1024), 1},
        {"exact fit with its frame", QMargins(1, 23, 1, 5), QRect(0, 0, 958, 677), 1},
        {"one row short", QMargins(1, 23, 1, 5), QRect(0, 0, 958, 676), 0.99},
        // 614 - 23 = 591 rows for 649: 0.910 -> 0.91.
        {"laptop 1366x768 at 125 %", QMargins(1, 19, 1, 4), QRect(0, 0, 1093, 614), 0.91},
        // 720 - 28 = 692 rows for 649: fits.
        {"1280x720", QMargins(1, 23, 1, 5), QRect(0, 0, 1280, 720), 1},
        // 600 - 28 = 572 rows for 649: 0.881 -> 0.88.
        {"netbook 1024x600", QMargins(1, 23, 1, 5), QRect(0, 0, 1024, 600), 0.88},
        // 560 - 28 = 532 rows: 0.819 -> 0.81.
        {"a panel of 40 pixels on a netbook", QMargins(1, 23, 1, 5), QRect(0, 40, 1024, 560), 0.81},
        // 800 - 2 = 798 columns for 956: 0.834; 600 - 28 = 572 rows for 649: 0.881.
        {"800x600: the width decides", QMargins(1, 23, 1, 5), QRect(0, 0, 800, 600), 0.83},
        // 1366 x 768 at Xft.dpi 144 (a ratio of 1.5): 911 x 512; 512 - 20 = 492 rows: 0.758.
        {"1366x768 at 150 %", QMargins(1, 16, 1, 4), QRect(0, 0, 911, 512), 0.75},
        // Wayland at 200 %: 683 x 384 logical pixels. Qt's own title bar under mutter: 384 - 33 =
        // 351 rows: 0.540; Breeze's under KWin, 37 high: 344 rows: 0.530.
        {"1366x768 at 200 % under mutter", QMargins(3, 30, 3, 3), QRect(0, 0, 683, 384), 0.54},
        {"1366x768 at 200 % under KWin", QMargins(3, 37, 3, 3), QRect(0, 0, 683, 384), 0.53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(fittingScale(client, c.Frame, c.Available), c.Scale);
    }
}

// Frames expected before the window system tells, in the window's logical pixels: an X11 window
// manager draws in device pixels, a Wayland frame (Qt's own or the compositor's) is drawn at the
// screen's scale.
TEST(expectedFrame, CountsX11FramesInDevicePixelsAndWaylandFramesInLogicalOnes) {
    const struct {
        const char* Platform;
        qreal Ratio;
        QMargins Frame;
    } cases[] = {
        {"xcb", 1, QMargins(1, 22, 1, 1)},       {"xcb", 1.5, QMargins(1, 15, 1, 1)},
        {"xcb", 2, QMargins(1, 11, 1, 1)},       {"wayland", 1, QMargins(3, 37, 3, 3)},
        {"wayland", 2, QMargins(3, 37, 3, 3)},   {"wayland-egl", 2, QMargins(3, 37, 3, 3)},
        {"offscreen", 1, QMargins(1, 22, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Platform) + " at " + std::to_string(c.Ratio));
        EXPECT_EQ(expectedFrame(QString::fromLatin1(c.Platform), c.Ratio), c.Frame);
    }
}

} // namespace

} // namespace app
