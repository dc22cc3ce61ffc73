#include "app/window_placement.h"

#include <gtest/gtest.h>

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

} // namespace

} // namespace app
