/*
 * Takes random pairs of whole days through every row of PlanetTable. One test holds the next
 * anniversary to its bounds and to a whole number of planet years after the birth. The other
 * repeats the calculations in plain double and compares the finished texts, not the raw values,
 * which may differ in their last bits. Both draw b before t from the fixture's generator.
 */
#include "planets/age_arithmetic.h"
#include "planets/date_text.h"
#include "planets/locale_settings.h"
#include "planets/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace planets {
namespace {

// Random whole-day pairs across the pickers' whole range, 1601 to 9999.
class RandomDatePairs : public ::testing::Test {
protected:
    static constexpr int Pairs = 20000;
    // The fixed seed brings a failing pair up again on the next run. GoogleTest builds a new
    // fixture for each test, so both start from the same point in the sequence.
    std::mt19937_64 rng{20111008};
    std::uniform_int_distribution<int> day{static_cast<int>(MakeDate(1601, 1, 1)),
                                           static_cast<int>(MakeDate(9999, 12, 31))};
};

TEST_F(RandomDatePairs, AnniversaryLiesWhereItShould) {
    constexpr double Slack = 1e-6; // days; far below a millisecond
    for (int i = 0; i < Pairs; ++i) {
        const SerialDate b = day(rng);
        const SerialDate t = day(rng);
        const double age = AgeDays(b, t);
        for (const Planet& p : PlanetTable) {
            const double period = static_cast<double>(p.OrbitYears * TropicalYearDays);
            const SerialDate next = NextAnniversary(age, t, p);
            const double ahead = next - t;
            ASSERT_GT(ahead, 0) << p.Name << " B=" << b << " T=" << t;
            // The fraction f of the age keeps its sign and the wait is 1 - f periods: an age of
            // 2.25 periods leaves 0.75, an age of 0 leaves a full period, and -0.25, a birth after
            // t, gives 1.25.
            if (t >= b) {
                ASSERT_LE(ahead, period + Slack) << p.Name << " B=" << b << " T=" << t;
            } else {
                ASSERT_GE(ahead, period - Slack) << p.Name << " B=" << b << " T=" << t;
                ASSERT_LT(ahead, 2 * period + Slack) << p.Name << " B=" << b << " T=" << t;
            }
            // A whole number of planet years after the birth.
            const double years = (next - b) / period;
            ASSERT_NEAR(years, std::round(years), 1e-7) << p.Name << " B=" << b << " T=" << t;
        }
    }
}

// The extended evaluation is the reference; plain double arithmetic must give the same texts
// over the whole range, or a last-digit difference would show in the chart.
TEST_F(RandomDatePairs, DoubleEvaluationGivesTheSameTexts) {
    const LocaleDateSettings german = DateSettingsFor(nullptr, "%d.%m.%Y");
    const double sidereal = static_cast<double>(SiderealYearDays);
    const double tropical = static_cast<double>(TropicalYearDays);
    for (int i = 0; i < Pairs; ++i) {
        const SerialDate b = day(rng);
        const SerialDate t = day(rng);
        const double age = AgeDays(b, t);
        for (const Planet& p : PlanetTable) {
            // Being volatile, each step is stored as a double, so no wider register precision
            // carries over into the next.
            const volatile double years = age / p.OrbitYears / sidereal;
            const volatile double days = age / p.RotationDays;
            // Anniversaries count in tropical years, whereas the years figure above divides by the
            // sidereal year.
            const volatile double q = age / p.OrbitYears / tropical;
            const volatile double f = q - std::trunc(q);
            const volatile double d = (1 - f) * p.OrbitYears * tropical;
            const volatile double next = t + d;
            ASSERT_EQ(NumberText(PlanetYears(age, p), 1, 2), NumberText(years, 1, 2))
                << p.Name << " B=" << b << " T=" << t;
            ASSERT_EQ(NumberText(PlanetDays(age, p), 1, 2), NumberText(days, 1, 2))
                << p.Name << " B=" << b << " T=" << t;
            ASSERT_EQ(DateText(NextAnniversary(age, t, p), german), DateText(next, german))
                << p.Name << " B=" << b << " T=" << t;
        }
    }
}

} // namespace
} // namespace planets
