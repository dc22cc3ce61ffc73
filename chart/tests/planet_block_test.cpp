/*
 * Compares the pixels chart::PlanetBlock leaves on a white image with a second image on which the
 * test draws the expected texts itself. A table of cases feeds the parameterized test, which
 * covers how ages, units and the anniversary date are worded and where the four lines stand. Two
 * single tests cover what a table of texts can't: the order in which overlapping lines are drawn,
 * and an error that must leave the image untouched. In each test the painter lives in an inner
 * block, so that it has finished with the image before the comparison reads it.
 */
#include "chart/chart.h"
#include "chart/tests/chart_fixtures.h"
#include "chart/text_font.h"

#include "planets/age_arithmetic.h"
#include "planets/locale_settings.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using chart_test::Day;

// Planets are picked by position, so the expected texts rely on the table's order: the entries at
// 0, 2 and 3 must have the stems Merkur, Erd and Mars.
constexpr planets::Planet Merkur = planets::PlanetTable[0];
constexpr planets::Planet Earth = planets::PlanetTable[2];
constexpr planets::Planet Mars = planets::PlanetTable[3];
// Earth's periods under its name instead of its stem.
constexpr planets::Planet EarthByName{"Erde", "Erde", 1.0, 1.0, 2, 0, 2};

// "%-d" is glibc's day without a leading zero, and "%B" the full month name: 3 March 2025 becomes
// "3. März 2025", a text with a character outside ASCII.
planets::LocaleDateSettings GermanMonthNames() {
    return planets::DateSettingsFor(planets::GlibcLocaleQueries("de_DE.UTF-8"), "%-d. %B %Y");
}

struct BlockCase {
    const char* Name;
    planets::SerialDate Birth;
    planets::SerialDate Target;
    planets::Planet Planet;
    planets::LocaleDateSettings Dates;
    // The expected texts from top to bottom, in UTF-8. The space that ends "Jahrestag am " counts
    // towards the width the line is centred by, so dropping it would shift the text.
    const char* Lines[4];
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the struct's raw bytes.
void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.Name;
}

// The dates can be checked by hand. From 3 May 1980 to 1 June 2024 is 44 years with 11 leap days,
// 16071 days, and 29 more: 16100 Erdtage. With equal dates the anniversary is already the next
// one, 20.03.1982, 686 days after the birth.
std::vector<BlockCase> BlockCases() {
    const planets::LocaleDateSettings german = chart_test::GermanDates();
    return {
        {"Mars, 3 May 1980 to 1 June 2024",
         Day(1980, 5, 3),
         Day(2024, 6, 1),
         Mars,
         german,
         {"23,44 Marsjahre", "15692,67 Marstage", "Jahrestag am ", "23.06.2025"}},
        {"Earth shows the birthday, not the anniversary of 2 May",
         Day(1980, 5, 3),
         Day(2024, 6, 1),
         Earth,
         german,
         {"44,08 Erdjahre", "16100 Erdtage", "Jahrestag am ", "03.05.2025"}},
        {"only the stem Erd marks Earth",
         Day(1980, 5, 3),
         Day(2024, 6, 1),
         EarthByName,
         german,
         {"44,08 Erdejahre", "16100 Erdetage", "Jahrestag am ", "02.05.2025"}},
        {"target before birth",
         Day(2011, 8, 8),
         Day(1978, 10, 18),
         Merkur,
         german,
         {"-136,2 Merkurjahre", "-204,31 Merkurtage", "Jahrestag am ", "01.02.1979"}},
        {"29 February birthday shows as 28 February in a common year",
         Day(1980, 2, 29),
         Day(2024, 6, 1),
         Earth,
         german,
         {"44,25 Erdjahre", "16164 Erdtage", "Jahrestag am ", "28.02.2025"}},
        {"29 February birthday in a leap year",
         Day(1980, 2, 29),
         Day(2027, 6, 1),
         Earth,
         german,
         {"47,25 Erdjahre", "17259 Erdtage", "Jahrestag am ", "29.02.2028"}},
        {"1 January birthday whose anniversary falls on 30 December",
         Day(1980, 1, 1),
         Day(2024, 6, 1),
         Earth,
         german,
         {"44,42 Erdjahre", "16223 Erdtage", "Jahrestag am ", "01.01.2025"}},
        {"equal dates",
         Day(1980, 5, 3),
         Day(1980, 5, 3),
         Mars,
         german,
         {"0 Marsjahre", "0 Marstage", "Jahrestag am ", "20.03.1982"}},
        {"month name outside ASCII",
         Day(1980, 3, 3),
         Day(2024, 6, 1),
         Earth,
         GermanMonthNames(),
         {"44,25 Erdjahre", "16161 Erdtage", "Jahrestag am ", "3. März 2025"}},
    };
}

class PlanetBlockLines : public testing::TestWithParam<BlockCase> {};

TEST_P(PlanetBlockLines, FourCentredLinesTwentyFourPixelsApart) {
    const BlockCase& c = GetParam();
    const QFont font = chart::ChartFont(96, false);
    constexpr int x = 200;
    constexpr int y = 10;

    QImage drawn = chart_test::WhiteImage(400, 140);
    {
        QPainter painter(&drawn);
        chart::TextFont textFont(font);
        // The context takes the target before the birth, AgeDays the birth before the target. Both
        // are SerialDate, so swapped arguments would still compile.
        const chart::BlockContext ctx{planets::AgeDays(c.Birth, c.Target), c.Target, c.Birth,
                                      c.Dates};
        chart::PlanetBlock(painter, textFont, x, y, c.Planet, ctx);
    }

    QImage expected = chart_test::WhiteImage(400, 140);
    // Written out rather than taken from the chart's layout constants, so that a change there
    // fails here. With y at 10 the lines go to 35, 59, 83 and 107.
    const int offsets[4] = {25, 49, 73, 97};
    for (int line = 0; line < 4; ++line) {
        chart_test::DrawCentred(expected, font, x, y + offsets[line],
                                QString::fromUtf8(c.Lines[line]));
    }
    EXPECT_TRUE(chart_test::SameImage(drawn, expected));
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// two cases must not share a name.
INSTANTIATE_TEST_SUITE_P(Cases, PlanetBlockLines, testing::ValuesIn(BlockCases()),
                         [](const auto& info) { return chart_test::TestName(info.param.Name); });

TEST(PlanetBlock, LinesAreDrawnTopToBottomSoTheLowerCellWins) {
    // At 144 pixels per inch a line's white cell is taller than the 24 pixels between lines, so
    // each line drawn covers part of its neighbour and the order shows in the pixels.
    const QFont font = chart::ChartFont(144, false);
    const planets::LocaleDateSettings german = chart_test::GermanDates();
    const planets::SerialDate birth = Day(1980, 5, 3);
    const planets::SerialDate target = Day(2024, 6, 1);

    QImage drawn = chart_test::WhiteImage(500, 180);
    {
        QPainter painter(&drawn);
        chart::TextFont textFont(font);
        chart::PlanetBlock(painter, textFont, 250, 10, Mars,
                           {planets::AgeDays(birth, target), target, birth, german});
    }

    const char* const lines[4] = {"23,44 Marsjahre", "15692,67 Marstage", "Jahrestag am ",
                                  "23.06.2025"};
    const int offsets[4] = {25, 49, 73, 97};
    QImage topDown = chart_test::WhiteImage(500, 180);
    QImage bottomUp = chart_test::WhiteImage(500, 180);
    for (int line = 0; line < 4; ++line) {
        chart_test::DrawCentred(topDown, font, 250, 10 + offsets[line], lines[line]);
        chart_test::DrawCentred(bottomUp, font, 250, 10 + offsets[3 - line], lines[3 - line]);
    }
    // Were both orders to give the same image, the next check would pass whatever order the block
    // draws in, so the test stops here.
    ASSERT_FALSE(chart_test::SameImage(topDown, bottomUp)) << "the cells no longer overlap";
    EXPECT_TRUE(chart_test::SameImage(drawn, topDown));
}

// A target before the year 1 leaves Earth's birthday without a year to fall in; the block finds
// out before it draws, so a failed drawing leaves the surface as it was.
TEST(PlanetBlock, BirthdayErrorDrawsNothing) {
    const QFont font = chart::ChartFont(96, false);
    const planets::LocaleDateSettings german = chart_test::GermanDates();
    const planets::SerialDate birth = 0;
    // 800 days is more than two years, so the first birthday after the target still falls before
    // the year 1. One day before it would not do: that birthday could lie in the year 1.
    const planets::SerialDate target = Day(1, 1, 1) - 800;

    QImage drawn = chart_test::WhiteImage(400, 140);
    {
        QPainter painter(&drawn);
        chart::TextFont textFont(font);
        const chart::BlockContext ctx{planets::AgeDays(birth, target), target, birth, german};
        EXPECT_THROW(chart::PlanetBlock(painter, textFont, 200, 10, Earth, ctx),
                     planets::DateEncodingError);
    }
    EXPECT_TRUE(chart_test::SameImage(drawn, chart_test::WhiteImage(400, 140)));
}

} // namespace
