#include "planets/age_arithmetic.h"
#include "planets/planet_table.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string_view>

namespace planets {
namespace {

long double Parsed(std::string_view decimal) {
    long double value = 0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    return value;
}

// That the planets fill the chart's grid, one to a place, the chart checks when it is compiled.
TEST(PlanetTable, RowsFitTheChart) {
    for (std::size_t i = 0; i < PlanetTable.size(); ++i) {
        const Planet& p = PlanetTable[i];
        EXPECT_EQ(p.Tile, static_cast<int>(i)) << p.Name;
        EXPECT_LE(p.Name.size(), 7u) << p.Name;
        EXPECT_GT(p.OrbitYears, 0) << p.Name;
        EXPECT_GT(p.RotationDays, 0) << p.Name;
        EXPECT_EQ(p.Name == p.Stem, p.Name != "Erde") << p.Name;
    }
}

TEST(PlanetTable, OnlyTheStemErdIsEarth) {
    int earths = 0;
    for (const Planet& p : PlanetTable) {
        earths += IsEarth(p) ? 1 : 0;
    }
    EXPECT_EQ(earths, 1);
    EXPECT_TRUE(IsEarth(PlanetTable[2]));
    for (const char* stem : {"Erde", "erd", "ERD", "Er", "Erd "}) {
        Planet p = PlanetTable[2];
        p.Stem = stem;
        EXPECT_FALSE(IsEarth(p)) << stem;
    }
}

TEST(PlanetTable, YearLengthsAreTheNearestExtendedValues) {
    // Each constant is the extended value nearest to its decimal, not a widened double.
    EXPECT_NE(SiderealYearDays, static_cast<long double>(365.25636042));
    EXPECT_NE(TropicalYearDays, static_cast<long double>(365.24219879));
    // Read from the decimal at run time by the library, independently of how the constant was
    // written: a digit lost or added in the table shows here.
    EXPECT_EQ(SiderealYearDays, Parsed("365.25636042"));
    EXPECT_EQ(TropicalYearDays, Parsed("365.24219879"));
}

} // namespace
} // namespace planets
