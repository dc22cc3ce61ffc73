/*
 * Turns pairs of calendar dates into serial day numbers, derives the planets' age figures from
 * them and compares these with literal texts and numbers. The usual path starts with MakeDate for
 * birth and target and AgeDays for their difference; PlanetYears, PlanetDays, NextAnniversary and
 * AnniversaryCount then read that age together with a planet. Earth's anniversary goes on to
 * NextBirthday with the same birth and target. The age must belong to the target handed to
 * NextAnniversary, because the result is placed relative to that date. The tests share constant
 * date settings and change no common state.
 */
#include "planets/age_arithmetic.h"
#include "planets/date_text.h"
#include "planets/locale_settings.h"
#include "planets/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace planets {
namespace {

// Read by Date below. The expected dates are written as day, month and year with dots, so another
// pattern here would break the date texts in the tables.
const LocaleDateSettings German = DateSettingsFor(nullptr, "%d.%m.%Y");

// Figures are compared as texts with enough decimals to pin them; NumberText drops trailing
// zeros, so "11419" is an exact whole number.
std::string Fixed(double x, int decimals) {
    // Width 1 adds no padding, since a figure has at least one character. The separator stays at
    // its default, so expected figures carry a decimal comma.
    return NumberText(x, 1, decimals);
}
std::string Date(SerialDate x) {
    // The pattern has no time fields, so the fraction of the day is lost: 40779.759176 becomes
    // "24.08.2011". A shift of some hours can go unseen here, which is why several tests pin the
    // serial number with Fixed as well.
    return DateText(x, German);
}

// Compares the whole Stem, so Earth is found as "Erd" and not as "Erde". The reference points into
// a constant with static storage and stays valid after the return.
const Planet& PlanetByStem(std::string_view stem) {
    for (const Planet& p : PlanetTable) {
        if (p.Stem == stem) {
            return p;
        }
    }
    // A mistyped stem must not fall back to some other planet, whose figures would then be
    // compared instead. GoogleTest reports the escaping exception as a failure of the running
    // test.
    throw std::invalid_argument("no such stem");
}

// The decimals noted are those asked of Fixed, not those written: whole results lose their zeros,
// as Earth's "11419" does.
struct Row {
    const char* Stem;
    const char* Years;       // 10 decimals
    const char* Days;        // 10 decimals
    const char* Anniversary; // 6 decimals
    const char* AnniversaryDate;
};

// Traced for Mercury: 11419 / (0.2408467 * 365.25636042) gives 129.80 planet years, and 11419 /
// 58.646225 gives 194.71 planet days. Year 130 is under way, so the anniversary is the birth,
// serial 29344, plus 130 * 0.2408467 * 365.24219879 days, which is 40779.76. The first divisor
// holds the sidereal year, the second product the tropical one; swapping them changes the expected
// decimals.
TEST(AgeArithmetic, WorkedExampleAllPlanets) {
    const SerialDate birth = MakeDate(1980, 5, 3);
    const SerialDate target = MakeDate(2011, 8, 8);
    const double age = AgeDays(birth, target);
    // Stops the test if the age is off, since the figures below depend on it and would only repeat
    // the same error.
    ASSERT_EQ(age, 11419.0);
    const Row rows[] = {
        {"Merkur", "129,8044512487", "194,7098896817", "40779,759176", "24.08.2011"},
        {"Venus", "50,8178039164", "46,9881535865", "40803,495997", "17.09.2011"},
        {"Erd", "31,2629737286", "11419", "41031,750361", "02.05.2012"},
        {"Mars", "16,6217474125", "11130,0988077714", "41022,403521", "23.04.2012"},
        {"Jupiter", "2,6354200763", "27612,8064999758", "42342,182758", "04.12.2015"},
        {"Saturn", "1,0616512727", "25717,8892367289", "50854,937837", "25.03.2039"},
        {"Uranus", "0,3721036342", "15896,5934876728", "60030,497568", "08.05.2064"},
        {"Neptun", "0,1897125026", "17011,5456238361", "89532,744058", "15.02.2145"},
    };
    for (const Row& r : rows) {
        const Planet& p = PlanetByStem(r.Stem);
        const SerialDate next = NextAnniversary(age, target, p);
        EXPECT_EQ(Fixed(PlanetYears(age, p), 10), r.Years) << r.Stem;
        EXPECT_EQ(Fixed(PlanetDays(age, p), 10), r.Days) << r.Stem;
        EXPECT_EQ(Fixed(next, 6), r.Anniversary) << r.Stem;
        EXPECT_EQ(Date(next), r.AnniversaryDate) << r.Stem;
    }
    // Earth's anniversary, 41031.750361, falls a quarter of a day short of 3 May 2012, so its own
    // date reads 2 May while the birthday must read 3 May.
    const SerialDate earthNext = NextAnniversary(age, target, PlanetByStem("Erd"));
    EXPECT_EQ(Date(NextBirthday(birth, target, earthNext)), "03.05.2012");
}

TEST(AgeArithmetic, TargetBeforeBirth) {
    const SerialDate birth = MakeDate(2011, 8, 8);
    const SerialDate target = MakeDate(1978, 10, 18);
    const double age = AgeDays(birth, target);
    ASSERT_EQ(age, -11982.0);

    const Planet& mercury = PlanetByStem("Merkur");
    EXPECT_EQ(Fixed(PlanetYears(age, mercury), 10), "-136,2043029041");
    EXPECT_EQ(Fixed(PlanetDays(age, mercury), 10), "-204,3098255685");
    // The birth is serial 40763 and the age -136.2 Mercury years. The count is -135, not -136, so
    // the result is 40763 - 135 * 87.967378 = 28887.403932. The anniversary at -136, about
    // 28799.4, would also lie after the target, 28781, but it is not the one chosen.
    EXPECT_EQ(Fixed(NextAnniversary(age, target, mercury), 6), "28887,403932");
    EXPECT_EQ(Date(NextAnniversary(age, target, mercury)), "01.02.1979");

    // Saturn completes its year exactly on the birth date.
    EXPECT_EQ(Fixed(NextAnniversary(age, target, PlanetByStem("Saturn")), 6), "40763");
    EXPECT_EQ(Date(NextAnniversary(age, target, PlanetByStem("Saturn"))), "08.08.2011");

    // At -0.37 Uranus years the count is 1, so the anniversary is a full orbit of 30686.497568
    // days after the birth, not the birth itself.
    const SerialDate uranus = NextAnniversary(age, target, PlanetByStem("Uranus"));
    EXPECT_EQ(Fixed(uranus, 6), "71449,497568");
    EXPECT_EQ(Date(uranus), "13.08.2095");

    // The age is -32.8 Earth years and the count -31: 40763 - 31 * 365.24219879 = 29440.491838.
    // The birthday is the midnight that follows, 8 August 1980.
    const SerialDate earth = NextAnniversary(age, target, PlanetByStem("Erd"));
    EXPECT_EQ(Fixed(earth, 6), "29440,491838");
    EXPECT_EQ(Date(earth), "07.08.1980");
    EXPECT_EQ(Date(NextBirthday(birth, target, earth)), "08.08.1980");
}

// The planet years completed on the anniversary shown: the year under way, plus one; before the
// birth, counted up toward it (0 on the birth itself).
TEST(AgeArithmetic, AnniversaryCount) {
    const struct {
        const char* Name;
        SerialDate Birth;
        SerialDate Target;
        const char* Stem;
        long long Count;
    } rows[] = {
        {"Mercury, 129,8 years", MakeDate(1980, 5, 3), MakeDate(2011, 8, 8), "Merkur", 130},
        {"Mars, 16,6 years", MakeDate(1980, 5, 3), MakeDate(2011, 8, 8), "Mars", 17},
        {"Neptune, 0,19 years", MakeDate(1980, 5, 3), MakeDate(2011, 8, 8), "Neptun", 1},
        {"Earth on the birth day", MakeDate(1980, 5, 3), MakeDate(1980, 5, 3), "Erd", 1},
        {"Mercury, 136,2 years before birth", MakeDate(2011, 8, 8), MakeDate(1978, 10, 18),
         "Merkur", -135},
        {"Saturn, its year ending on the birth", MakeDate(2011, 8, 8), MakeDate(1978, 10, 18),
         "Saturn", 0},
        {"Uranus, 0,37 years before birth", MakeDate(2011, 8, 8), MakeDate(1978, 10, 18), "Uranus",
         1},
    };
    for (const auto& r : rows) {
        // The expected counts match cutting the planet years toward zero and adding one: 129.8
        // gives 130, 0 gives 1, -0.37 gives 1, -1.06 or -1.11 gives 0 and -136.2 gives -135.
        // Rounding down instead would put the negative fractions one lower.
        EXPECT_EQ(AnniversaryCount(AgeDays(r.Birth, r.Target), PlanetByStem(r.Stem)), r.Count)
            << r.Name;
    }
}

TEST(AgeArithmetic, EqualDatesGiveOnePlanetYearLater) {
    const SerialDate day = MakeDate(1980, 5, 3);
    const double age = AgeDays(day, day);
    EXPECT_EQ(age, 0.0);
    for (const Planet& p : PlanetTable) {
        EXPECT_EQ(PlanetYears(age, p), 0.0) << p.Name;
        EXPECT_EQ(PlanetDays(age, p), 0.0) << p.Name;
        const auto expected =
            static_cast<double>(day + static_cast<double>(p.OrbitYears * TropicalYearDays));
        // The comparison is exact, so the expected value has to repeat the rounding steps: the
        // product is formed in long double and rounded to double before the day is added. Leaving
        // out the inner cast could change the last bit.
        EXPECT_EQ(NextAnniversary(age, day, p), expected) << p.Name;
    }
    const SerialDate earth = NextAnniversary(age, day, PlanetByStem("Erd"));
    // The subtraction brings back the tropical year. At this size doubles are 2^-38 apart, about
    // 4e-12, so eight decimals survive the addition and the subtraction.
    EXPECT_EQ(Fixed(earth - day, 8), "365,24219879");
    EXPECT_EQ(Date(earth), "03.05.1981");
    // The birth date is also the target here and would not be too early, but the anniversary lies
    // a year on and the birthday nearest to it is that of 1981.
    EXPECT_EQ(Date(NextBirthday(day, day, earth)), "03.05.1981");
}

struct BirthdayCase {
    const char* Name;
    SerialDate Birth;
    SerialDate Target;
    const char* EarthAnniversary; // its date, or 6 decimals where the value itself is pinned
    const char* Birthday;
};

// Earth's anniversary is counted in tropical years and drifts against the calendar, hours near
// the birth and days far from it; the birthday shown is the one nearest to it, never one
// before the target date.
TEST(AgeArithmetic, NextBirthdayCases) {
    // In the first case the birth is serial 29221 and 45 tropical years lead to 45656.9, on 30
    // December 2024. The nearest birthday is 1 January 2025, so looking only in the anniversary's
    // own year would miss it. A birthday equal to the target is accepted, as on 3 May 1981; one a
    // day before it, as on 2 May 2707, gives way to the next year's.
    const BirthdayCase cases[] = {
        // Births at the turn of the year: the anniversary falls into the neighbouring year.
        {"1 January birth, anniversary on 30 December", MakeDate(1980, 1, 1), MakeDate(2024, 6, 1),
         "30.12.2024", "01.01.2025"},
        {"1 January birth, anniversary two hours into 31 December", MakeDate(2000, 1, 1),
         MakeDate(2020, 12, 31), "44196,086175", "01.01.2021"},
        {"1 January birth, target on the birthday after that year's anniversary",
         MakeDate(2000, 1, 1), MakeDate(2021, 1, 1), "31.12.2021", "01.01.2022"},
        {"2 January birth, anniversary on 31 December", MakeDate(1980, 1, 2), MakeDate(2024, 6, 1),
         "31.12.2024", "02.01.2025"},
        {"2 January birth, anniversary on 1 January", MakeDate(2000, 1, 2), MakeDate(2020, 12, 31),
         "01.01.2021", "02.01.2021"},
        {"31 December birth, anniversary the day before", MakeDate(1980, 12, 31),
         MakeDate(2024, 6, 1), "30.12.2024", "31.12.2024"},
        {"31 December birth, anniversary on 1 January after it", MakeDate(1660, 12, 31),
         MakeDate(1687, 8, 12), "01.01.1688", "31.12.1687"},
        // Far in the range the drift reaches days.
        {"1 January 1601 birth, anniversary two days early", MakeDate(1601, 1, 1),
         MakeDate(9999, 6, 1), "30.12.9999", "01.01.10000"},
        {"2 January 1601 birth, anniversary on 31 December 9999", MakeDate(1601, 1, 2),
         MakeDate(9999, 6, 1), "31.12.9999", "02.01.10000"},
        {"31 December 1601 birth, anniversary three days early", MakeDate(1601, 12, 31),
         MakeDate(9999, 6, 1), "28.12.9999", "31.12.9999"},
        {"nearest birthday the day before the target gives the next one", MakeDate(2008, 5, 2),
         MakeDate(2707, 5, 3), "03.05.2707", "02.05.2708"},
        {"birthday on the target date, anniversary later that day", MakeDate(1980, 5, 3),
         MakeDate(1981, 5, 3), "29709,242199", "03.05.1981"},
        // Target before birth: the anniversary is the second after the target, days late far
        // from the birth.
        {"target before birth, 1 January birth, anniversary on 31 December", MakeDate(2024, 1, 1),
         MakeDate(2000, 6, 1), "31.12.2001", "01.01.2002"},
        {"target before birth, 31 December 9999 birth, anniversary three days late",
         MakeDate(9999, 12, 31), MakeDate(1601, 6, 1), "03.01.1603", "31.12.1602"},
        {"target before birth, 1 January 9999 birth, anniversary three days late",
         MakeDate(9999, 1, 1), MakeDate(1601, 6, 1), "04.01.1603", "01.01.1603"},
        // 29 February: itself in leap years, 28 February in the others.
        {"29 February birth, leap year 2012", MakeDate(1988, 2, 29), MakeDate(2011, 8, 8),
         "40967,812771", "29.02.2012"},
        {"29 February birth, leap year 2028", MakeDate(2000, 2, 29), MakeDate(2028, 1, 1),
         "28.02.2028", "29.02.2028"},
        {"29 February birth, common year 2025", MakeDate(1980, 2, 29), MakeDate(2024, 6, 1),
         "27.02.2025", "28.02.2025"},
        {"29 February birth, common year 2027", MakeDate(2000, 2, 29), MakeDate(2027, 1, 1),
         "28.02.2027", "28.02.2027"},
        {"29 February 1604 birth, leap year 10000", MakeDate(1604, 2, 29), MakeDate(9999, 6, 1),
         "26.02.10000", "29.02.10000"},
        {"29 February 9996 birth, target before it, leap year 1604", MakeDate(9996, 2, 29),
         MakeDate(1602, 6, 1), "03.03.1604", "29.02.1604"},
        {"29 February 9996 birth, target before it, common year 1603", MakeDate(9996, 2, 29),
         MakeDate(1601, 6, 1), "04.03.1603", "28.02.1603"},
        // The rest of the year as before.
        {"worked block example", MakeDate(1980, 5, 3), MakeDate(2024, 6, 1), "02.05.2025",
         "03.05.2025"},
        {"anniversary in the year 10000", MakeDate(1980, 5, 3), MakeDate(9999, 12, 31),
         "30.04.10000", "03.05.10000"},
    };
    for (const auto& c : cases) {
        const double age = AgeDays(c.Birth, c.Target);
        const SerialDate earth = NextAnniversary(age, c.Target, PlanetByStem("Erd"));
        // A comma in the expected text selects the six-decimal figure, since the date texts
        // contain only digits and dots. A serial number without decimals would be written without
        // a comma and be taken for a date.
        const std::string anniversary =
            std::string(c.EarthAnniversary).find(',') == std::string::npos ? Date(earth)
                                                                           : Fixed(earth, 6);
        EXPECT_EQ(anniversary, c.EarthAnniversary) << c.Name;
        EXPECT_EQ(Date(NextBirthday(c.Birth, c.Target, earth)), c.Birthday) << c.Name;
    }
}

// The calendar starts on 1 January 0001: a birthday before it cannot be given, one after it
// can, even when the one before it was nearer to the anniversary.
TEST(AgeArithmetic, NextBirthdayAtTheStartOfTheCalendar) {
    const SerialDate yearOne = MakeDate(1, 1, 1);
    const SerialDate decemberBirth = MakeDate(2000, 12, 31);
    // This anniversary is made up and goes straight to NextBirthday. Its number is 2.5 above that
    // of 31 December before year 1, far closer than to 31 December of year 1.
    const SerialDate earlyJanuary = MakeDate(1, 1, 2) + 0.5;
    // The target lies ten days before the calendar starts, so the nearest birthday, one day before
    // the start, is not too early and is the one asked for. It has no date, hence the exception.
    // The cast to void marks the result as deliberately unused.
    EXPECT_THROW(static_cast<void>(NextBirthday(decemberBirth, yearOne - 10, earlyJanuary)),
                 DateEncodingError);
    // With the target on the first day of the calendar the nearer birthday is too early, and the
    // search must go on to the next year without failing on the date it passes over.
    EXPECT_EQ(NextBirthday(decemberBirth, yearOne, earlyJanuary), MakeDate(1, 12, 31));
    EXPECT_THROW(static_cast<void>(NextBirthday(decemberBirth, yearOne - 800, yearOne - 400)),
                 DateEncodingError);
}

// Single figures of worked examples, at the decimals the chart or the example shows; a null
// text is not part of the example.
struct ExampleFigures {
    const char* Name;
    SerialDate Birth;
    SerialDate Target;
    const char* Stem;
    // Applied to the years and the days alike; the anniversary is compared as a date only.
    int Decimals;
    const char* Years;
    const char* Days;
    const char* AnniversaryDate;
};

TEST(AgeArithmetic, WorkedExampleFigures) {
    // The years line separates the two year lengths: 7670 / 365.25636042 is 20.99895, while the
    // tropical 365.24219879 would give 20.99976.
    const ExampleFigures examples[] = {
        {"1 January 2000 to 31 December 2020, Earth's years line", MakeDate(2000, 1, 1),
         MakeDate(2020, 12, 31), "Erd", 10, "20,9989498641", "7670", nullptr},
        {"3 May 1980 to 1 June 2024, Earth", MakeDate(1980, 5, 3), MakeDate(2024, 6, 1), "Erd", 2,
         "44,08", "16100", "02.05.2025"},
        {"3 May 1980 to 1 June 2024, Mars", MakeDate(1980, 5, 3), MakeDate(2024, 6, 1), "Mars", 2,
         "23,44", "15692,67", "23.06.2025"},
    };
    for (const ExampleFigures& e : examples) {
        const Planet& p = PlanetByStem(e.Stem);
        const double age = AgeDays(e.Birth, e.Target);
        EXPECT_EQ(Fixed(PlanetYears(age, p), e.Decimals), e.Years) << e.Name;
        EXPECT_EQ(Fixed(PlanetDays(age, p), e.Decimals), e.Days) << e.Name;
        // The check has to come first, because comparing a std::string with a null pointer is
        // undefined.
        if (e.AnniversaryDate != nullptr) {
            EXPECT_EQ(Date(NextAnniversary(age, e.Target, p)), e.AnniversaryDate) << e.Name;
        }
    }
}

// The target is the last day with a four-digit year, so each anniversary here falls beyond it and
// the date text must carry five digits. Neptune's long orbit reaches 10055, and Earth's birthday
// follows its anniversary by three days.
TEST(AgeArithmetic, LastPickerDayGivesFiveDigitYears) {
    const SerialDate birth = MakeDate(1980, 5, 3);
    const SerialDate target = MakeDate(9999, 12, 31);
    const double age = AgeDays(birth, target);
    const struct {
        const char* Stem;
        const char* Date;
    } rows[] = {{"Merkur", "16.01.10000"},
                {"Venus", "16.01.10000"},
                {"Erd", "30.04.10000"},
                {"Mars", "06.04.10000"},
                {"Neptun", "07.02.10055"}};
    for (const auto& r : rows) {
        EXPECT_EQ(Date(NextAnniversary(age, target, PlanetByStem(r.Stem))), r.Date) << r.Stem;
    }
    // The birthday that the original arithmetic could not encode.
    const SerialDate earth = NextAnniversary(age, target, PlanetByStem("Erd"));
    EXPECT_EQ(Date(NextBirthday(birth, target, earth)), "03.05.10000");
}

} // namespace
} // namespace planets
