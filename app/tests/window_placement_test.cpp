#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <QMargins>

#include <ostream>

namespace app {

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace {

TEST(CentredTopLeft, CentresOnTheWholeScreenAndClampsAtItsEdges) {
    const struct {
        const char* Name;
        QSize Frame;
        QRect Screen;
        QPoint TopLeft;
    } cases[] = {
        {"frameless window, odd leftovers round down", QSize(956, 649), QRect(0, 0, 1280, 1024),
         QPoint(162, 187)},
        {"framed window", QSize(962, 678), QRect(0, 0, 1920, 1080), QPoint(479, 201)},
        {"exact fit", QSize(956, 649), QRect(0, 0, 956, 649), QPoint(0, 0)},
        {"screen smaller both ways", QSize(956, 649), QRect(0, 0, 800, 600), QPoint(0, 0)},
        {"screen narrower only", QSize(956, 649), QRect(0, 0, 800, 1024), QPoint(0, 187)},
        {"screen lower only", QSize(956, 649), QRect(0, 0, 1280, 480), QPoint(162, 0)},
        {"screen far smaller", QSize(956, 649), QRect(0, 0, 320, 200), QPoint(0, 0)},
        {"screen not at the origin", QSize(956, 649), QRect(1280, 100, 1920, 1080),
         QPoint(1762, 315)},
        {"too large for a screen not at the origin", QSize(956, 649), QRect(1280, 100, 800, 600),
         QPoint(1280, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(CentredTopLeft(c.Frame, c.Screen), c.TopLeft);
    }
}

TEST(PlacedTopLeft, CentresOnTheScreenAndMovesIntoTheAvailableArea) {
    const struct {
        const char* Name;
        QSize Frame;
        QRect Screen;
        QRect Available;
        QPoint TopLeft;
    } cases[] = {
        {"no panels: centred as before", QSize(958, 672), QRect(0, 0, 1280, 1024),
         QRect(0, 0, 1280, 1024), QPoint(161, 176)},
        {"a panel at the bottom leaves the centred frame alone", QSize(958, 672),
         QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 994), QPoint(161, 176)},
        {"a panel under the centred frame pushes it up", QSize(958, 672), QRect(0, 0, 1280, 720),
         QRect(0, 0, 1280, 690), QPoint(161, 18)},
        {"a panel at the top pushes it down", QSize(958, 672), QRect(0, 0, 1280, 720),
         QRect(0, 40, 1280, 680), QPoint(161, 40)},
        {"a panel on the left pushes it right", QSize(958, 672), QRect(0, 0, 1024, 768),
         QRect(100, 0, 924, 768), QPoint(100, 48)},
        {"larger than the area: title bar and left edge stay in", QSize(958, 672),
         QRect(0, 0, 800, 600), QRect(0, 0, 800, 580), QPoint(0, 0)},
        {"second screen with a panel", QSize(958, 672), QRect(1280, 0, 1366, 768),
         QRect(1280, 0, 1366, 738), QPoint(1484, 48)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PlacedTopLeft(c.Frame, c.Screen, c.Available), c.TopLeft);
    }
}

// The ratio Qt draws at, and the factor the picture of the window at that ratio is scaled by where
// even a ratio of 1 is too large.
TEST(FittingPixelRatio, ShrinksAScaledWindowToTheAvailableAreaThenItsPictureBelowOne) {
    const QSize client(956, 649);
    const struct {
        const char* Name;
        QMargins Frame;
        QRect Available;
        double Current;
        double Ratio;
        double Scale;
    } cases[] = {
        {"fits at 1", QMargins(1, 22, 1, 1), QRect(0, 0, 1280, 1024), 1, 1, 1},
        {"fits at 2", QMargins(2, 44, 2, 2), QRect(0, 0, 2560, 2048), 2, 2, 1},
        {"exact fit at 1 with its frame", QMargins(1, 22, 1, 1), QRect(0, 0, 958, 672), 1, 1, 1},
        {"one row short at 1", QMargins(1, 22, 1, 1), QRect(0, 0, 958, 671), 1, 1, 0.99},
        // 768 - 23 = 745 rows for 649: 1.1479 -> 1.14.
        {"laptop 1366x768 at 125 %", QMargins(1, 22, 1, 1), QRect(0, 0, 1366, 768), 1.25, 1.14, 1},
        {"laptop at 150 % with a panel of 40 device pixels", QMargins(1, 22, 1, 1),
         QRect(0, 0, 1366, 728), 1.5, 1.08, 1},
        {"width decides: 1280 wide at 150 %", QMargins(4, 30, 4, 4), QRect(0, 0, 1280, 1024), 1.5,
         1.33, 1},
        // 600 - 23 = 577 rows for 649: 0.889 -> 0.88.
        {"netbook 1024x600 stays at 1, its picture smaller", QMargins(1, 22, 1, 1),
         QRect(0, 0, 1024, 600), 1, 1, 0.88},
        {"a panel of 40 pixels on a netbook", QMargins(1, 22, 1, 1), QRect(0, 40, 1024, 560), 1, 1,
         0.82},
        // 800 - 2 = 798 columns for 956: 0.834; 580 - 21 = 559 rows for 649: 0.861.
        {"800x600 at 1.25 goes down to 1, the picture on to what the width allows",
         QMargins(1, 20, 1, 1), QRect(0, 0, 800, 580), 1.25, 1, 0.83},
        {"800x600 with a frame guessed", QMargins(4, 32, 4, 8), QRect(0, 0, 800, 600), 1, 1, 0.82},
        {"a ratio the user set below 1 stays, the picture too", QMargins(), QRect(0, 0, 640, 480),
         0.5, 0.5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const double ratio = FittingPixelRatio(client, c.Frame, c.Available, c.Current);
        EXPECT_EQ(ratio, c.Ratio);
        EXPECT_EQ(FittingViewScale(client, c.Frame, c.Available, ratio), c.Scale);
    }
}

} // namespace

} // namespace app
