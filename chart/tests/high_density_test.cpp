/*
 * Draws the chart from synthetic tile sheets at several device pixel ratios and checks the
 * resulting pixels, image sizes and handed-out texts. Inputs builds the drawing request from a
 * Sheets pair, chart_test::ChartImage renders it, and the tests compare the image with logical
 * positions multiplied by the ratio. Texts and cell rectangles come back through
 * ChartInputs::Text, so they are read after the drawing has run. Colour separates tiles from text
 * and ground, while brightness steps between neighbouring pixels measure how sharp the text is.
 */
#include "chart/chart.h"
#include "chart/tests/chart_fixtures.h"
#include "chart/tests/window_chart.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using chart_test::Day;
using chart_test::SameImage;

// The inputs keep a pointer to Fine, so a Sheets object must outlive the ChartInputs built from
// it; the tests hold it in a named local for that reason.
struct Sheets {
    QImage Plain = chart_test::SyntheticSheet();
    QImage Fine = chart_test::SyntheticSheet2x();
};

// The dates are part of the expectations: the table of texts for 1 June 2024 holds for a birth on
// 3 May 1980. The default size is the one TileCorners is written for.
chart::ChartInputs Inputs(const Sheets& sheets, const planets::LocaleDateSettings& dates,
                          double ratio, int width = 956, int height = 595) {
    chart::ChartInputs in(Day(1980, 5, 3), Day(2024, 6, 1), QSize(width, height), sheets.Plain,
                          dates);
    in.Sheet2x = &sheets.Fine;
    in.DevicePixelRatio = ratio;
    return in;
}

// Where a logical rectangle lands on the device, corners rounded separately.
QRect DeviceRect(const QRect& logical, double ratio) {
    // QRect::right() is the last pixel inside, so the edge one past it is scaled and 1 taken off
    // again. QRect(520, 175, 150, 125) at 1.5 gives left 780 and right 670 * 1.5 - 1 = 1004.
    // Scaling the width instead could round differently from the corners.
    return QRect(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                 QPoint(qRound((logical.right() + 1) * ratio) - 1,
                        qRound((logical.bottom() + 1) * ratio) - 1));
}

// The synthetic sheets never hold grey, while the chart's own white ground and black text are
// nothing else.
bool FromATile(QRgb p) {
    // Relies on text being smoothed in greys: coloured fringes on glyph edges would count as tile
    // pixels.
    return !(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
}

// Logical top-left corners of the eight tiles at 956 x 595, in table order.
const QPoint TileCorners[8] = {{59, 48},  {297, 48},  {535, 48},  {773, 48},
                               {59, 321}, {297, 321}, {535, 321}, {773, 321}};

// ---- Ratio 1 ----------------------------------------------------------------------------------

TEST(HighDensity, AtRatioOneTheFineSheetChangesNothing) {
    const Sheets sheets;
    const planets::LocaleDateSettings dates = chart_test::GermanDates();
    chart::ChartInputs plain = Inputs(sheets, dates, 1);
    // Leaves the plain sheet as the sole source of tiles, so an equal image shows that the fine
    // one had no influence.
    plain.Sheet2x = nullptr;

    const QImage chart = chart_test::ChartImage(Inputs(sheets, dates, 1));
    EXPECT_EQ(chart.devicePixelRatio(), 1.0);
    EXPECT_TRUE(SameImage(chart, chart_test::ChartImage(plain)));
}

// ---- Size and tiles ---------------------------------------------------------------------------

struct RatioCase {
    const char* Name;
    double Ratio;
    // Both sides are multiplied and rounded: 956 x 595 at 1.25 is 1195 x 743.75, hence 1195 x 744.
    QSize DeviceSize;
    bool FineSheet; // which sheet the tiles must come from
};

// googletest finds this overload through the argument's namespace and prints the name in failure
// messages in place of the struct's raw bytes.
void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << c.Name;
}

// The first two cases enclose the change of sheet: 1.25 must still use the plain one, 1.5 already
// the fine one.
const RatioCase RatioCases[] = {
    {"1.25 scales the plain sheet up", 1.25, {1195, 744}, false},
    {"1.5 scales the fine sheet down", 1.5, {1434, 893}, true},
    {"2 copies the fine sheet", 2, {1912, 1190}, true},
    {"3 scales the fine sheet up", 3, {2868, 1785}, true},
};

class AtRatio : public testing::TestWithParam<RatioCase> {};

TEST_P(AtRatio, ImageHasTheDeviceSizeAndRatio) {
    const RatioCase& c = GetParam();
    const Sheets sheets;
    const planets::LocaleDateSettings dates = chart_test::GermanDates();
    const QImage chart = chart_test::ChartImage(Inputs(sheets, dates, c.Ratio));
    EXPECT_EQ(chart.size(), c.DeviceSize);
    EXPECT_EQ(chart.devicePixelRatio(), c.Ratio);
    EXPECT_EQ(chart.format(), QImage::Format_RGB32);
}

TEST_P(AtRatio, EachTileCoversItsLogicalPlaceTimesTheRatio) {
    const RatioCase& c = GetParam();
    const Sheets sheets;
    const planets::LocaleDateSettings dates = chart_test::GermanDates();
    const QImage chart = chart_test::ChartImage(Inputs(sheets, dates, c.Ratio));

    for (int tile = 0; tile < 8; ++tile) {
        const QPoint corner = TileCorners[tile];
        // Kept as a fraction, since the place need not fall on a whole pixel: 59 * 1.25 is 73.75.
        // The tolerance of one pixel below absorbs the rounding.
        const double left = corner.x() * c.Ratio;
        const double top = corner.y() * c.Ratio;
        const double size = 117 * c.Ratio;
        // Every pixel that shows a tile, searched a few pixels beyond where it should be.
        QRect found;
        // The margin of 4 pixels lets a tile that is too large or shifted show up. Neighbouring
        // tiles are over 100 logical pixels away, so the search cannot pick them up.
        for (int y = static_cast<int>(top) - 4; y < static_cast<int>(top + size) + 4; ++y) {
            for (int x = static_cast<int>(left) - 4; x < static_cast<int>(left + size) + 4; ++x) {
                if (FromATile(chart.pixel(x, y))) {
                    // Uniting with a null rectangle yields the other one, so the first hit starts
                    // the bounds. With no hit, left() stays 0 and the checks below fail.
                    found |= QRect(x, y, 1, 1);
                }
            }
        }
        EXPECT_NEAR(found.left(), left, 1.0) << "tile " << tile;
        EXPECT_NEAR(found.top(), top, 1.0) << "tile " << tile;
        EXPECT_NEAR(found.right() + 1, left + size, 1.0) << "tile " << tile;
        EXPECT_NEAR(found.bottom() + 1, top + size, 1.0) << "tile " << tile;

        // The middle is far from the tile's edges, where scaling may blend colours with the white
        // ground. A blue value under 64 there counts as the fine sheet.
        const QRgb middle = chart.pixel(qRound(left + size / 2), qRound(top + size / 2));
        EXPECT_EQ(qBlue(middle) < 64, c.FineSheet) << "tile " << tile << " from the wrong sheet";
    }
}

// Test names may hold only letters, digits and underscores, so the descriptive case names have to
// be converted.
INSTANTIATE_TEST_SUITE_P(Ratios, AtRatio, testing::ValuesIn(RatioCases),
                         [](const auto& info) { return chart_test::TestName(info.param.Name); });

TEST(HighDensity, AtRatioTwoTheFineTilesAreCopiedOneToOne) {
    const Sheets sheets;
    const planets::LocaleDateSettings dates = chart_test::GermanDates();
    const QImage chart = chart_test::ChartImage(Inputs(sheets, dates, 2));
    for (int tile = 0; tile < 8; ++tile) {
        // Doubling keeps the corners whole, 59, 48 becoming 118, 96, so the comparison needs no
        // tolerance.
        const QPoint corner = TileCorners[tile] * 2;
        int wrong = 0;
        for (int y = 0; y < 234; ++y) {
            for (int x = 0; x < 234; ++x) {
                // Counts differing pixels, so a bad tile gives one failure and not up to 54756.
                // The fine sheet holds the tiles side by side, 234 pixels apart: tile 3 starts at
                // x = 702.
                wrong += chart.pixel(corner.x() + x, corner.y() + y) !=
                         chart_test::SheetColour2x(234 * tile + x, y);
            }
        }
        EXPECT_EQ(wrong, 0) << "tile " << tile;
    }
}

// ---- Text cells -------------------------------------------------------------------------------

// On a 400 x 260 surface the lower tiles (top 123) reach up behind the upper blocks (lines from
// 159 on), so each white cell cuts a visible hole into a tile: the holes must be the logical
// cells times the ratio, to within one device pixel.
class TextCellsAtRatio : public testing::TestWithParam<double> {};

TEST_P(TextCellsAtRatio, CellsCutIntoTheTilesAtTheirLogicalPlaceTimesTheRatio) {
    const double ratio = GetParam();
    const Sheets sheets;
    const planets::LocaleDateSettings dates = chart_test::GermanDates();
    chart::ChartText text;
    chart::ChartInputs in = Inputs(sheets, dates, ratio, 400, 260);
    // Filled during the drawing; the cells below are measured from these strings, so they must be
    // read after ChartImage returns.
    in.Text = &text;
    const QImage chart = chart_test::ChartImage(in);

    // ColumnWidth 50, RowUnit 17: upper name line 124, lower tiles from 123 to 239.
    const QFont bold = chart::ChartFont(96, true);
    // The fonts do not follow the ratio: cells are measured in logical pixels first and multiplied
    // afterwards.
    const QFont regular = chart::ChartFont(96, false);
    // Lower end of the deepest name cell. Name cells are not in the list of cells, so the rows
    // they may cover are left out of the check.
    int namesEnd = 0;
    std::vector<QRectF> cells;
    for (int planet = 0; planet < 4; ++planet) {
        // Middle of each 100 pixel column: 50, 150, 250 and 350.
        const int x = 50 * (2 * planet + 1);
        namesEnd =
            std::max(namesEnd, chart_test::CellRect(bold, x, 124, text[planet].Name).bottom() + 1);
        const int offsets[4] = {25, 49, 73, 97};
        for (int line = 0; line < 4; ++line) {
            const QRect cell =
                chart_test::CellRect(regular, x, 124 + offsets[line], text[planet].Lines[line]);
            cells.emplace_back(cell.x() * ratio, cell.y() * ratio, cell.width() * ratio,
                               cell.height() * ratio);
        }
    }

    int checked = 0;
    int wrong = 0;
    for (int tile = 4; tile < 8; ++tile) {
        // The outer tiles stick out of the surface: tile 4 starts at x = -10 and tile 7 ends at
        // 406, past the last column 399. Cutting with chart.rect() keeps pixel() within the image,
        // and the inset drops edge pixels that may be blended.
        const QRect area = DeviceRect(QRect(50 * (2 * (tile - 4) + 1) - 60, 123, 117, 117), ratio)
                               .adjusted(1, 1, -1, -1) &
                           chart.rect();
        for (int y = std::max(area.top(), static_cast<int>(std::ceil(namesEnd * ratio)) + 1);
             y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPointF centre(x + 0.5, y + 0.5);
                bool inside = false;
                bool near = false;
                for (const QRectF& cell : cells) {
                    // A cell edge at 100.5 makes pixel 101 (centre 101.5) inside and pixel 98
                    // outside; 99 and 100 are near but undecided, so they are not judged. Being
                    // inside one cell outweighs being near another.
                    inside = inside || cell.adjusted(1, 1, -1, -1).contains(centre);
                    near = near || cell.adjusted(-1, -1, 1, 1).contains(centre);
                }
                if (inside || !near) {
                    ++checked;
                    // Inside a cell a tile pixel is wrong, outside it a grey one is, so both
                    // mistakes show as the two values being equal.
                    wrong += FromATile(chart.pixel(x, y)) == inside ? 1 : 0;
                }
            }
        }
    }
    // Without this, an empty area would pass with no wrong pixels at all.
    EXPECT_GT(checked, 2000);
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Ratios, TextCellsAtRatio, testing::Values(1.0, 1.5, 2.0),
                         [](const auto& info) {
                             // The ratio is written in tenths because a test name cannot hold a
                             // dot: 1.5 becomes ratio_15.
                             return "ratio_" + std::to_string(qRound(info.param * 10));
                         });

// ---- Sharpness --------------------------------------------------------------------------------

// The steepest brightness step between neighbouring pixels of each row that holds ink, averaged:
// a glyph edge drawn at the device's resolution goes from white to black within a pixel or
// two, one enlarged from fewer pixels is smeared over several.
double EdgeContrast(const QImage& image, const QRect& area) {
    // A row going 255, 0 scores 255, while one smeared over 255, 170, 85, 0 scores 85.
    double sum = 0;
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int steepest = 0;
        int darkest = 255;
        // Stops one short of the right edge because the step reads the pixel at x + 1.
        for (int x = area.left(); x < area.right(); ++x) {
            const int here = qGray(image.pixel(x, y));
            steepest = std::max(steepest, std::abs(qGray(image.pixel(x + 1, y)) - here));
            darkest = std::min(darkest, here);
        }
        // Rows without dark pixels, such as the gaps between lines, would pull the average down
        // without saying anything about glyph edges.
        if (darkest < 128) {
            sum += steepest;
            ++rows;
        }
    }
    // An area without ink gives 0 and avoids the division; the sharp image then fails its lower
    // bound of 150.
    return rows > 0 ? sum / rows : 0;
}

class SharpnessAtRatio : public testing::TestWithParam<double> {};

TEST_P(SharpnessAtRatio, TextIsSharperThanTheOrdinaryChartEnlarged) {
    const double ratio = GetParam();
    const Sheets sheets;
    const planets::LocaleDateSettings dates = chart_test::GermanDates();
    const QImage fine = chart_test::ChartImage(Inputs(sheets, dates, ratio));
    const QImage enlarged =
        chart_test::ChartImage(Inputs(sheets, dates, 1))
            .scaled(fine.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Earth's name and block, below its tile, and the whole lower row of blocks.
    for (const QRect logical : {QRect(520, 175, 150, 125), QRect(0, 450, 956, 125)}) {
        // Both areas lie below the tiles, which end at 165 and 438 in logical pixels, so the steps
        // measured come from text and not from tile edges.
        const QRect area = DeviceRect(logical, ratio);
        const double sharp = EdgeContrast(fine, area);
        const double soft = EdgeContrast(enlarged, area);
        // The relative bound alone would accept two blurred images, such as 100 against 140; the
        // absolute one below rules that out.
        EXPECT_GT(sharp, 1.3 * soft) << "sharp " << sharp << ", enlarged " << soft;
        EXPECT_GT(sharp, 150) << "sharp " << sharp;
    }
}

// Ratio 1 has no place here: the enlarged chart would equal the fine one and could not be exceeded
// by a factor of 1.3.
INSTANTIATE_TEST_SUITE_P(Ratios, SharpnessAtRatio, testing::Values(1.5, 2.0), [](const auto& info) {
    return "ratio_" + std::to_string(qRound(info.param * 10));
});

// ---- Texts handed out -------------------------------------------------------------------------

const chart::PlanetText Expected1June2024[8] = {
    {"Merkur", {"183,02 Merkurjahre", "274,53 Merkurtage", "Jahrestag am ", "25.08.2024"}, {}},
    {"Venus", {"71,65 Venusjahre", "66,25 Venustage", "Jahrestag am ", "18.08.2024"}, {}},
    {"Erde", {"44,08 Erdjahre", "16100 Erdtage", "Jahrestag am ", "03.05.2025"}, {}},
    {"Mars", {"23,44 Marsjahre", "15692,67 Marstage", "Jahrestag am ", "23.06.2025"}, {}},
    {"Jupiter", {"3,72 Jupiterjahre", "38932,15 Jupitertage", "Jahrestag am ", "14.10.2027"}, {}},
    {"Saturn", {"1,5 Saturnjahre", "36260,44 Saturntage", "Jahrestag am ", "25.03.2039"}, {}},
    {"Uranus", {"0,52 Uranusjahre", "22413,1 Uranustage", "Jahrestag am ", "08.05.2064"}, {}},
    {"Neptun", {"0,27 Neptunjahre", "23985,1 Neptuntage", "Jahrestag am ", "15.02.2145"}, {}},
};

class TextsAtRatio : public testing::TestWithParam<double> {};

// Expected rectangles are not multiplied by the ratio: the areas and cells handed out are in
// logical pixels at ratio 2 as well.
TEST_P(TextsAtRatio, TheTextsHandedOutAreTheOnesDrawnInTableOrder) {
    const double ratio = GetParam();
    const Sheets sheets;
    const planets::LocaleDateSettings dates = chart_test::GermanDates();
    chart::ChartText text;
    chart::ChartInputs in = Inputs(sheets, dates, ratio);
    in.Text = &text;
    const QImage chart = chart_test::ChartImage(in);

    const QFont regular = chart::ChartFont(96, false);
    for (int planet = 0; planet < 8; ++planet) {
        const chart::PlanetText& got = text[static_cast<std::size_t>(planet)];
        EXPECT_EQ(got.Name, Expected1June2024[planet].Name);
        EXPECT_EQ(got.Lines, Expected1June2024[planet].Lines) << got.Name.toStdString();
        const QRect tile(TileCorners[planet], QSize(117, 117));
        EXPECT_TRUE(got.Area.contains(tile)) << got.Name.toStdString();
        EXPECT_EQ(got.NameCell,
                  chart_test::CellRect(chart::ChartFont(96, true), TileCorners[planet].x() + 60,
                                       TileCorners[planet].y() + 120, got.Name));

        // Each line drawn alone, where the next line's cell does not reach, is what the chart
        // shows there.
        const int x = TileCorners[planet].x() + 60;
        // Text hangs on a point 60 right and 120 down from the tile's corner. For Erde that is
        // 595, 168, and its first line is placed at 193.
        const int y = TileCorners[planet].y() + 120;
        const int offsets[4] = {25, 49, 73, 97};
        for (int line = 0; line < 4; ++line) {
            const QString& lineText = got.Lines[static_cast<std::size_t>(line)];
            // Handed out cell by cell, for those who must say where each letter is.
            EXPECT_EQ(got.LineCells[static_cast<std::size_t>(line)],
                      chart_test::CellRect(regular, x, y + offsets[line], lineText));
            EXPECT_TRUE(
                got.Area.contains(chart_test::CellRect(regular, x, y + offsets[line], lineText)));
            // The reference image is drawn in logical pixels at 956 x 595, so it can be compared
            // with the chart at ratio 1 alone.
            if (ratio != 1.0) {
                continue;
            }
            QImage alone = chart_test::WhiteImage(956, 595);
            chart_test::DrawCentred(alone, regular, x, y + offsets[line], lineText);
            QRect own = chart_test::CellRect(regular, x, y + offsets[line], lineText);
            // Lines follow each other at 24 pixels (49 - 25), so 24 rows belong to this line
            // alone. The last line has no follower and is compared over its full cell.
            if (line < 3) {
                own.setHeight(24);
            }
            EXPECT_TRUE(chart_test::SameRegion(chart, alone, own)) << lineText.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, TextsAtRatio, testing::Values(1.0, 2.0), [](const auto& info) {
    return "ratio_" + std::to_string(qRound(info.param * 10));
});

TEST(HighDensity, AFailedDrawingHandsOutNoTexts) {
    const Sheets sheets;
    const planets::LocaleDateSettings dates = chart_test::GermanDates();
    chart::ChartText text;
    // A marker that any write to the first entry would replace; the third entry, left empty, shows
    // whether later ones were filled before the exception.
    text[0].Name = QStringLiteral("untouched");
    chart::ChartInputs in = Inputs(sheets, dates, 2);
    in.Birth = 0;
    // The target lies 800 days before 1 January of year 1, and with it the drawing must end in a
    // DateEncodingError.
    in.Target = Day(1, 1, 1) - 800;
    in.Text = &text;
    EXPECT_THROW(static_cast<void>(chart_test::ChartImage(in)), planets::DateEncodingError);
    EXPECT_EQ(text[0].Name, QStringLiteral("untouched"));
    EXPECT_TRUE(text[2].Lines[0].isEmpty());
}

} // namespace
