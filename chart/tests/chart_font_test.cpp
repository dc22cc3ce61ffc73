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

TEST(ChartFont, BoldOrRegularWithoutDecoration) {
    const QFont bold = chart::ChartFont(96, true);
    const QFont regular = chart::ChartFont(96, false);
    EXPECT_EQ(bold.weight(), 700);
    EXPECT_EQ(regular.weight(), 400);
    for (const QFont& font : {bold, regular}) {
        EXPECT_FALSE(font.italic());
        EXPECT_FALSE(font.underline());
        EXPECT_FALSE(font.strikeOut());
    }
}

// Installing more fonts (Noto, for the scripts of the locales' dates) changes fontconfig's
// substitute for a missing Verdana; the chart must keep its letters all the same. The font names
// one family and no other, so fontconfig has no missing family to rank stand-ins for.
TEST(ChartFont, VerdanaWhereInstalledDejaVuSansOtherwise) {
    const bool verdanaInstalled = QFontDatabase::hasFamily(QStringLiteral("Verdana"));
    const QString expected = verdanaInstalled ? "Verdana" : "DejaVu Sans";
    EXPECT_EQ(chart::FontFamily(), expected);
    for (const bool bold : {true, false}) {
        const QFont font = chart::ChartFont(96, bold);
        EXPECT_EQ(font.families(), QStringList{expected}) << (bold ? "bold" : "regular");
        EXPECT_EQ(QFontInfo(font).family(), expected) << (bold ? "bold" : "regular");
    }
}

struct FamilyCase {
    const char* Name;
    QStringList Families;
    const char* Expected;
};

void PrintTo(const FamilyCase& c, std::ostream* os) {
    *os << c.Name;
}

// The test machine has DejaVu Sans and Noto Sans (its font packages) and no family of the
// made-up names.
const FamilyCase FamilyCases[] = {
    {"missing first, installed second", {"No Such Family Here", "DejaVu Sans"}, "DejaVu Sans"},
    {"installed first wins", {"Noto Sans", "DejaVu Sans"}, "Noto Sans"},
    {"installed first, other order", {"DejaVu Sans", "Noto Sans"}, "DejaVu Sans"},
    {"database's case does not matter", {"No Such Family Here", "dejavu sans"}, "dejavu sans"},
    {"none installed gives the last", {"No Such Family Here", "Nor This One"}, "Nor This One"},
    {"nothing named", {}, ""},
};

class FirstInstalledFamily : public testing::TestWithParam<FamilyCase> {};

TEST_P(FirstInstalledFamily, PicksTheFirstTheDatabaseHolds) {
    const FamilyCase& c = GetParam();
    EXPECT_EQ(chart::FirstInstalledFamily(c.Families), QString::fromUtf8(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(Families, FirstInstalledFamily, testing::ValuesIn(FamilyCases),
                         [](const auto& info) { return chart_test::TestName(info.param.Name); });

} // namespace
