#include "planets/age_arithmetic.h"
#include "planets/planet_table.h"

#include <gtest/gtest.h>

namespace planets {
namespace {

TEST(PlanetTable, RowsFitTheChart) {
    bool seen[2][4] = {};
    for (std::size_t i = 0; i < PlanetTable.size(); ++i) {
        const TPlanet& p = PlanetTable[i];
        EXPECT_EQ(p.Tile, static_cast<int>(i)) << p.Name;
        EXPECT_LE(p.Name.size(), 7u) << p.Name;
        EXPECT_GT(p.OrbitYears, 0) << p.Name;
        EXPECT_GT(p.RotationDays, 0) << p.Name;
        ASSERT_TRUE(p.Row >= 0 && p.Row <= 1 && p.Column >= 0 && p.Column <= 3) << p.Name;
        EXPECT_FALSE(seen[p.Row][p.Column]) << p.Name << " shares a chart place";
        seen[p.Row][p.Column] = true;
        EXPECT_EQ(p.Name == p.Stem, p.Name != "Erde") << p.Name;
    }
}

TEST(PlanetTable, OnlyTheStemErdIsEarth) {
    int earths = 0;
    for (const TPlanet& p : PlanetTable) {
        earths += IsEarth(p) ? 1 : 0;
    }
    EXPECT_EQ(earths, 1);
    EXPECT_TRUE(IsEarth(PlanetTable[2]));
    for (const char* stem : {"Erde", "erd", "ERD", "Er", "Erd "}) {
        TPlanet p = PlanetTable[2];
        p.Stem = stem;
        EXPECT_FALSE(IsEarth(p)) << stem;
    }
}

TEST(PlanetTable, YearLengthsAreTheNearestExtendedValues) {
    // Each constant is the extended value nearest to its decimal, not a widened double.
    EXPECT_NE(SiderealYearDays, static_cast<long double>(365.25636042));
    EXPECT_NE(TropicalYearDays, static_cast<long double>(365.24219879));
    EXPECT_LT(std::abs(SiderealYearDays - 365.25636042L), 1e-16L);
}

} // namespace
} // namespace planets
