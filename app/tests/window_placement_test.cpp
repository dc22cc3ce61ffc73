#include "app/shell/window_placement.h"

#include "app/shell/wayland_outputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <QMargins>

#include <ostream>

namespace app {

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.width() << "x" << rect.height() << " at " << rect.x() << "," << rect.y();
}

void PrintTo(const QMargins& frame, std::ostream* out) {
    *out << "(" << frame.left() << ", " << frame.top() << ", " << frame.right() << ", "
         << frame.bottom() << ")";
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
        const QPoint topLeft = centredTopLeft(c.Frame, c.Available);
        EXPECT_EQ(topLeft, c.TopLeft);
        // Whatever the sizes: the title bar and the left edge in the area; a frame that fits
        // inside it with as much room left as right and above as below, give or take the odd
        // pixel on the right and at the bottom.
        EXPECT_TRUE(c.Available.contains(topLeft));
        const QRect placed(topLeft, c.Frame);
        for (const auto& [before, after, fits] :
             {std::tuple(placed.left() - c.Available.left(), c.Available.right() - placed.right(),
                         c.Frame.width() <= c.Available.width()),
              std::tuple(placed.top() - c.Available.top(), c.Available.bottom() - placed.bottom(),
                         c.Frame.height() <= c.Available.height())}) {
            if (fits) {
                EXPECT_TRUE(after == before || after == before + 1) << before << " / " << after;
            } else {
                EXPECT_EQ(before, 0);
            }
        }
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
        // 1920x1080 at 200 %: 960 x 540. Qt's title bar: 540 - 33 = 507 rows: 0.781.
        {"1920x1080 at 200 % under mutter", QMargins(3, 30, 3, 3), QRect(0, 0, 960, 540), 0.78},
    };
    // Whether the window at a scale fits into the area with its frame.
    auto fits = [&client](double scale, const QMargins& frame, const QRect& available) {
        return client.width() * scale + frame.left() + frame.right() <= available.width() &&
               client.height() * scale + frame.top() + frame.bottom() <= available.height();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const double scale = fittingScale(client, c.Frame, c.Available);
        EXPECT_EQ(scale, c.Scale);
        // The largest step that fits: the window never runs past the area, and is never
        // smaller than it has to be.
        EXPECT_TRUE(fits(scale, c.Frame, c.Available));
        if (scale < 1) {
            EXPECT_FALSE(fits(scale + 1 / 100.0, c.Frame, c.Available));
        }
    }
}

// The room Qt's screen offers against the compositor's outputs. mutter, as GNOME ships it, lays
// its screen out in device pixels and gives their count as the screen's logical size, which Qt
// takes for the screen's geometry; every other layout gives the size in logical pixels.
TEST(roomOnScreen, CountsAScreenLaidOutInDevicePixelsByItsScale) {
    const WaylandOutput fullHdAt2{QPoint(0, 0), QSize(1920, 1080), 2};
    const WaylandOutput laptopAt2{QPoint(0, 0), QSize(1366, 768), 2};
    const struct {
        const char* Name;
        QRect Available;
        QRect Geometry;
        std::vector<WaylandOutput> Outputs;
        QRect Room;
    } cases[] = {
        {"mutter's default layout, 1920x1080 at 200 %",
         QRect(0, 0, 1920, 1080),
         QRect(0, 0, 1920, 1080),
         {fullHdAt2},
         QRect(0, 0, 960, 540)},
        {"mutter's default layout, 1366x768 at 200 %",
         QRect(0, 0, 1366, 768),
         QRect(0, 0, 1366, 768),
         {laptopAt2},
         QRect(0, 0, 683, 384)},
        {"an odd count of device pixels loses the half",
         QRect(0, 0, 1601, 901),
         QRect(0, 0, 1601, 901),
         {{QPoint(0, 0), QSize(1601, 901), 2}},
         QRect(0, 0, 800, 450)},
        {"mutter's default layout at 300 %",
         QRect(0, 0, 3840, 2160),
         QRect(0, 0, 3840, 2160),
         {{QPoint(0, 0), QSize(3840, 2160), 3}},
         QRect(0, 0, 1280, 720)},
        {"the second of two screens in device pixels",
         QRect(1366, 0, 1920, 1080),
         QRect(1366, 0, 1920, 1080),
         {{QPoint(0, 0), QSize(1366, 768), 1}, {QPoint(1366, 0), QSize(1920, 1080), 2}},
         QRect(1366, 0, 960, 540)},
        {"mutter's logical layout at 200 %",
         QRect(0, 0, 960, 540),
         QRect(0, 0, 960, 540),
         {fullHdAt2},
         QRect(0, 0, 960, 540)},
        {"a logical layout at 150 %, drawn at 2",
         QRect(0, 0, 1280, 720),
         QRect(0, 0, 1280, 720),
         {fullHdAt2},
         QRect(0, 0, 1280, 720)},
        {"KWin, 1366x768 at 200 %",
         QRect(0, 0, 683, 384),
         QRect(0, 0, 683, 384),
         {laptopAt2},
         QRect(0, 0, 683, 384)},
        {"at 100 % both layouts agree",
         QRect(0, 0, 1920, 1080),
         QRect(0, 0, 1920, 1080),
         {{QPoint(0, 0), QSize(1920, 1080), 1}},
         QRect(0, 0, 1920, 1080)},
        {"the output of the mode's size stands elsewhere",
         QRect(0, 0, 1920, 1080),
         QRect(0, 0, 1920, 1080),
         {{QPoint(1920, 0), QSize(1920, 1080), 2}},
         QRect(0, 0, 1920, 1080)},
        {"no compositor to ask",
         QRect(0, 0, 1920, 1080),
         QRect(0, 0, 1920, 1080),
         {},
         QRect(0, 0, 1920, 1080)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(roomOnScreen(c.Available, c.Geometry, c.Outputs), c.Room);
    }
}

// Frames expected before the window system tells, in the window's logical pixels: the smallest
// that hold the frames that may come, so that a window fitted by them never runs past the screen
// and is never made smaller than it must. An X11 window manager draws in device pixels, so its
// frame takes fewer logical pixels at a higher ratio, the fewest that still hold it; a Wayland
// frame, Qt's own title bar or the compositor's, is drawn at the screen's scale, the same at
// every ratio, and before the window is shown either may come.
TEST(expectedFrame, HoldsTheFramesThatComeInTheWindowsPixels) {
    // openbox's default theme, the window manager of the small-screen tests, in device pixels.
    const QMargins openbox(1, 22, 1, 1);
    // Qt's own title bar (mutter, weston) and KWin's Breeze, in logical pixels.
    const QMargins qtTitleBar(3, 30, 3, 3);
    const QMargins breeze(0, 37, 0, 0);
    const QMargins eitherTitleBar(std::max(qtTitleBar.left(), breeze.left()),
                                  std::max(qtTitleBar.top(), breeze.top()),
                                  std::max(qtTitleBar.right(), breeze.right()),
                                  std::max(qtTitleBar.bottom(), breeze.bottom()));

    const QMargins x11 = expectedFrame(QStringLiteral("xcb"), 1);
    EXPECT_EQ(x11, openbox);
    // Neither Wayland nor X11: the window system is taken to draw as an X11 window manager does.
    EXPECT_EQ(expectedFrame(QStringLiteral("offscreen"), 1), x11);
    for (const qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE("xcb at " + std::to_string(ratio));
        const QMargins logical = expectedFrame(QStringLiteral("xcb"), ratio);
        const int sides[][2] = {{logical.left(), x11.left()},
                                {logical.top(), x11.top()},
                                {logical.right(), x11.right()},
                                {logical.bottom(), x11.bottom()}};
        for (const auto& [pixels, devicePixels] : sides) {
            EXPECT_GE(pixels * ratio, devicePixels);
            EXPECT_LT((pixels - 1) * ratio, devicePixels);
        }
    }
    const QMargins wayland = expectedFrame(QStringLiteral("wayland"), 1);
    EXPECT_EQ(wayland, eitherTitleBar);
    for (const char* platform : {"wayland", "wayland-egl"}) {
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(std::string(platform) + " at " + std::to_string(ratio));
            EXPECT_EQ(expectedFrame(QString::fromLatin1(platform), ratio), wayland);
        }
    }
}

} // namespace

} // namespace app
