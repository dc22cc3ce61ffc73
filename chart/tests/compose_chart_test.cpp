#include "chart/chart.h"
#include "chart/tests/chart_fixtures.h"
#include "chart/tests/window_chart.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

using chart_test::Day;
using chart_test::SameImage;
using chart_test::SameRegion;

chart::ChartInputs Inputs(planets::SerialDate birth, planets::SerialDate target, int width,
                          int height, double ppi, const QImage& sheet,
                          const planets::LocaleDateSettings& dates) {
    chart::ChartInputs in(birth, target, QSize(width, height), sheet, dates);
    in.PixelsPerInch = ppi;
    return in;
}

// ---- Pictures -------------------------------------------------------------------------------

struct TileCase {
    const char* Name;
    int Width;
    int Height;
    QImage::Format SheetFormat;
    int Lefts[4]; // of the pictures in chart columns 0..3
    int Tops[2];  // of the upper and lower row
};

void PrintTo(const TileCase& c, std::ostream* os) {
    *os << c.Name;
}

const TileCase TileCases[] = {
    {"window size, 24-bit sheet", 956, 595, QImage::Format_RGB888, {59, 297, 535, 773}, {48, 321}},
    {"window size, 32-bit sheet", 956, 595, QImage::Format_RGB32, {59, 297, 535, 773}, {48, 321}},
    // ColumnWidth 150, RowUnit 53.
    {"1200 x 800", 1200, 800, QImage::Format_RGB32, {90, 390, 690, 990}, {76, 447}},
};

class TilePlacement : public testing::TestWithParam<TileCase> {};

// Tile k of the sheet belongs to planet k, whose row and column in the table are fixed:
// tiles 0..3 go to the upper row, 4..7 to the lower one.
TEST_P(TilePlacement, EachTileIsCopiedOneToOneAtItsPosition) {
    const TileCase& c = GetParam();
    const QImage sheet = chart_test::SyntheticSheet(c.SheetFormat);
    const planets::LocaleDateSettings dates = chart_test::GermanDates();
    const QImage chart = chart_test::ChartImage(
        Inputs(Day(1980, 5, 3), Day(2024, 6, 1), c.Width, c.Height, 96, sheet, dates));

    for (int tile = 0; tile < 8; ++tile) {
        const int left = c.Lefts[tile % 4];
        const int top = c.Tops[tile / 4];
        int wrong = 0;
        for (int y = 0; y < 117; ++y) {
            for (int x = 0; x < 117; ++x) {
                wrong +=
                    chart.pixel(left + x, top + y) != chart_test::SheetColour(117 * tile + x, y);
            }
        }
        EXPECT_EQ(wrong, 0) << "tile " << tile;
        // The pixels just outside the picture are still the white ground.
        for (const QPoint outside : {QPoint(left - 1, top), QPoint(left + 117, top),
                                     QPoint(left, top - 1), QPoint(left + 116, top + 117)}) {
            EXPECT_EQ(chart.pixel(outside), qRgb(255, 255, 255))
                << "tile " << tile << " at " << outside.x() << ", " << outside.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TilePlacement, testing::ValuesIn(TileCases),
                         [](const auto& info) { return chart_test::TestName(info.param.Name); });

// ---- Whole chart ------------------------------------------------------------------------------

// B = 3 May 1980, T = 8 August 2011, in table order.
struct PlanetTexts {
    const char* Name;
    const char* Years;
    const char* Days;
    const char* Date;
};

const PlanetTexts August2011[8] = {
    {"Merkur", "129,8 Merkurjahre", "194,71 Merkurtage", "24.08.2011"},
    {"Venus", "50,82 Venusjahre", "46,99 Venustage", "17.09.2011"},
    {"Erde", "31,26 Erdjahre", "11419 Erdtage", "03.05.2012"},
    {"Mars", "16,62 Marsjahre", "11130,1 Marstage", "23.04.2012"},
    {"Jupiter", "2,64 Jupiterjahre", "27612,81 Jupitertage", "04.12.2015"},
    {"Saturn", "1,06 Saturnjahre", "25717,89 Saturntage", "25.03.2039"},
    {"Uranus", "0,37 Uranusjahre", "15896,59 Uranustage", "08.05.2064"},
    {"Neptun", "0,19 Neptunjahre", "17011,55 Neptuntage", "15.02.2145"},
};

enum class LineOrder { TopDown, BottomUp };

// Where the rules put everything on one surface, written out as numbers rather than computed, so
// that a wrong constant in the chart cannot also be the reference's.
struct Positions {
    int Centres[4];   // x of chart columns 0..3
    int TileLefts[4]; // of the pictures in chart columns 0..3
    int TileTops[2];  // of the upper and lower row
    int NameLines[2]; // the y CentredText gets for the upper and lower names
};

// 956 / 8 = 119 and 595 / 15 = 39.
constexpr Positions WindowSize = {{119, 357, 595, 833}, {59, 297, 535, 773}, {48, 321}, {168, 441}};

// The chart built by hand: tiles pixel by pixel, then every text through CentredText in the
// order the chart must follow (or, for contrast, with each block's lines reversed).
QImage ReferenceChart(int width, int height, const Positions& at, double ppi, const QImage& sheet,
                      LineOrder order = LineOrder::TopDown) {
    QImage image = chart_test::WhiteImage(width, height);
    const QFont bold = chart::ChartFont(ppi, true);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 2; ++row) {
            const int tile = 4 * row + column;
            for (int ty = 0; ty < 117; ++ty) {
                for (int tx = 0; tx < 117; ++tx) {
                    const QPoint pixel(at.TileLefts[column] + tx, at.TileTops[row] + ty);
                    if (image.valid(pixel)) {
                        image.setPixel(pixel, sheet.pixel(117 * tile + tx, ty));
                    }
                }
            }
            chart_test::DrawCentred(image, bold, at.Centres[column], at.NameLines[row],
                                    August2011[tile].Name);
        }
    }

    const QFont regular = chart::ChartFont(ppi, false);
    for (int planet = 0; planet < 8; ++planet) {
        const int x = at.Centres[planet % 4];
        const int y = at.NameLines[planet / 4];
        const char* const lines[4] = {August2011[planet].Years, August2011[planet].Days,
                                      "Jahrestag am ", August2011[planet].Date};
        const int offsets[4] = {25, 49, 73, 97};
        for (int i = 0; i < 4; ++i) {
            const int line = order == LineOrder::TopDown ? i : 3 - i;
            chart_test::DrawCentred(image, regular, x, y + offsets[line], lines[line]);
        }
    }
    return image;
}

struct ChartCase {
    const char* Name;
    int Width;
    int Height;
    double PixelsPerInch;
    Positions At;
};

void PrintTo(const ChartCase& c, std::ostream* os) {
    *os << c.Name;
}

const ChartCase ChartCases[] = {
    {"window size", 956, 595, 96, WindowSize},
    // ColumnWidth 150, RowUnit 53.
    {"larger surface moves only centres and row lines",
     1200,
     800,
     96,
     {{150, 450, 750, 1050}, {90, 390, 690, 990}, {76, 447}, {196, 567}}},
    // ColumnWidth 50, RowUnit 17: the first picture starts left of the image.
    {"small surface cuts off what falls outside",
     400,
     260,
     96,
     {{50, 150, 250, 350}, {-10, 90, 190, 290}, {4, 123}, {124, 243}}},
    {"120 ppi", 956, 595, 120, WindowSize},
    {"144 ppi with overlapping cells", 956, 595, 144, WindowSize},
};

class WholeChart : public testing::TestWithParam<ChartCase> {};

TEST_P(WholeChart, MatchesTheChartDrawnByHand) {
    const ChartCase& c = GetParam();
    const QImage sheet = chart_test::SyntheticSheet();
    const planets::LocaleDateSettings dates = chart_test::GermanDates();
    const chart::ChartInputs in =
        Inputs(Day(1980, 5, 3), Day(2011, 8, 8), c.Width, c.Height, c.PixelsPerInch, sheet, dates);

    const QImage chart = chart_test::ChartImage(in);
    EXPECT_EQ(chart.format(), QImage::Format_RGB32);
    EXPECT_TRUE(SameImage(chart, ReferenceChart(c.Width, c.Height, c.At, c.PixelsPerInch, sheet)));
    EXPECT_TRUE(SameImage(chart_test::ChartImage(in), chart)) << "a second drawing differs";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WholeChart, testing::ValuesIn(ChartCases),
                         [](const auto& info) { return chart_test::TestName(info.param.Name); });

TEST(ComposeChart, AtHighResolutionEachLowerLineCoversTheOneAbove) {
    const QImage sheet = chart_test::SyntheticSheet();
    const planets::LocaleDateSettings dates = chart_test::GermanDates();
    const QImage chart = chart_test::ChartImage(
        Inputs(Day(1980, 5, 3), Day(2011, 8, 8), 956, 595, 144, sheet, dates));

    const QImage bottomUp = ReferenceChart(956, 595, WindowSize, 144, sheet, LineOrder::BottomUp);
    ASSERT_FALSE(SameImage(ReferenceChart(956, 595, WindowSize, 144, sheet), bottomUp))
        << "the cells no longer overlap at 144 ppi";
    EXPECT_FALSE(SameImage(chart, bottomUp));
}

// ---- Dates at the end of the range ------------------------------------------------------------

TEST(ComposeChart, AnniversariesInTheYear10000AreShownWithFiveDigits) {
    const QImage sheet = chart_test::SyntheticSheet();
    const planets::LocaleDateSettings dates = chart_test::GermanDates();
    QImage chart;
    ASSERT_NO_THROW(chart = chart_test::ChartImage(
                        Inputs(Day(1980, 5, 3), Day(9999, 12, 31), 956, 595, 96, sheet, dates)));

    const QFont regular = chart::ChartFont(96, false);
    struct DateLine {
        int X;
        int Y;
        const char* Text;
    };
    // Earth's anniversary falls on 30 April 10000, its birthday line reads 3 May.
    for (const DateLine line :
         {DateLine{595, 168 + 97, "03.05.10000"}, DateLine{833, 168 + 97, "06.04.10000"},
          DateLine{833, 441 + 97, "07.02.10055"}}) {
        QImage alone = chart_test::WhiteImage(956, 595);
        chart_test::DrawCentred(alone, regular, line.X, line.Y, line.Text);
        EXPECT_TRUE(
            SameRegion(chart, alone, chart_test::CellRect(regular, line.X, line.Y, line.Text)))
            << line.Text;
    }
}

TEST(ComposeChart, DateEncodingErrorPropagates) {
    const QImage sheet = chart_test::SyntheticSheet();
    const planets::LocaleDateSettings dates = chart_test::GermanDates();
    // Earth's anniversary before the year 1 leaves the birthday without a year.
    const chart::ChartInputs broken = Inputs(0, Day(1, 1, 1) - 800, 956, 595, 96, sheet, dates);
    EXPECT_THROW(static_cast<void>(chart_test::ChartImage(broken)), planets::DateEncodingError);
}

// A tile replaces the ground under it: where the sheet is transparent or half transparent the
// chart shows the sheet's pixel as the 32-bit image holds it, never the white ground blended in.
TEST(ComposeChart, TilesReplaceTheGroundWhereTheSheetIsTransparent) {
    QImage sheet = chart_test::SyntheticSheet(QImage::Format_ARGB32);
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const QRgb pixel = sheet.pixel(x, y);
            // Every alpha from transparent to opaque, in every tile.
            sheet.setPixel(x, y,
                           qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), (x + 7 * y) & 0xFF));
        }
    }
    const planets::LocaleDateSettings dates = chart_test::GermanDates();
    const QImage chart = chart_test::ChartImage(
        Inputs(Day(1980, 5, 3), Day(2024, 6, 1), 956, 595, 96, sheet, dates));

    const int lefts[4] = {59, 297, 535, 773};
    const int tops[2] = {48, 321};
    for (int tile = 0; tile < 8; ++tile) {
        int wrong = 0;
        for (int y = 0; y < 117; ++y) {
            for (int x = 0; x < 117; ++x) {
                const QRgb expected = qPremultiply(sheet.pixel(117 * tile + x, y)) | 0xFF000000;
                wrong += chart.pixel(lefts[tile % 4] + x, tops[tile / 4] + y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << "tile " << tile;
    }
}

} // namespace
