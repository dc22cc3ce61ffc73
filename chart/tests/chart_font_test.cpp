#include "chart/chart.h"
#include "chart/tests/chart_fixtures.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

struct FontCase {
    const char* Name;
    double PixelsPerInch;
    int PixelSize;
};

void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.Name;
}

const FontCase FontCases[] = {
    {"standard screen", 96, 19},        {"125 percent", 120, 23},
    {"150 percent", 144, 28},           {"one point per pixel", 72, 14},
    {"half rounds up, 10.5", 54, 11},   {"half rounds up, 24.5", 126, 25},
    {"below half rounds down", 97, 19}, // 18.86
};

class ChartFontSize : public testing::TestWithParam<FontCase> {};

TEST_P(ChartFontSize, EmHeightIsFourteenPointsInWholePixels) {
    const FontCase& c = GetParam();
    for (const bool bold : {true, false}) {
        EXPECT_EQ(chart::ChartFont(c.PixelsPerInch, bold).pixelSize(), c.PixelSize)
            << c.Name << (bold ? ", bold" : ", regular");
    }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ChartFontSize, testing::ValuesIn(FontCases),
                         [](const auto& info) { return chart_test::TestName(info.param.Name); });

TEST(ChartFont, VerdanaBoldOrRegularWithoutDecoration) {
    const QFont bold = chart::ChartFont(96, true);
    const QFont regular = chart::ChartFont(96, false);
    EXPECT_EQ(bold.family(), "Verdana");
    EXPECT_EQ(bold.weight(), 700);
    EXPECT_EQ(regular.weight(), 400);
    for (const QFont& font : {bold, regular}) {
        EXPECT_FALSE(font.italic());
        EXPECT_FALSE(font.underline());
        EXPECT_FALSE(font.strikeOut());
    }
}

// Installing more fonts (Noto, for the scripts of the locales' dates) changes fontconfig's
// substitute for a missing Verdana; the chart must keep its letters all the same.
TEST(ChartFont, DejaVuSansStandsInForAMissingVerdana) {
    const bool verdanaInstalled = QFontDatabase::hasFamily(QStringLiteral("Verdana"));
    for (const bool bold : {true, false}) {
        const QFontInfo used(chart::ChartFont(96, bold));
        EXPECT_EQ(used.family(), verdanaInstalled ? "Verdana" : "DejaVu Sans")
            << (bold ? "bold" : "regular");
    }
}

} // namespace
