#include "planets/age_arithmetic.h"
#include "planets/date_text.h"
#include "planets/locale_settings.h"
#include "planets/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace planets {
namespace {

const LocaleDateSettings German = DateSettingsFor(nullptr, "%d.%m.%Y");

// Figures are compared as texts with enough decimals to pin them; NumberText drops trailing
// zeros, so "11419" is an exact whole number.
std::string Fixed(double x, int decimals) {
    return NumberText(x, 1, decimals);
}
std::string Date(SerialDate x) {
    return DateText(x, German);
}

const Planet& PlanetByStem(std::string_view stem) {
    for (const Planet& p : PlanetTable) {
        if (p.Stem == stem) {
            return p;
        }
    }
    throw std::invalid_argument("no such stem");
}

struct Row {
    const char* Stem;
    const char* Years;       // 10 decimals
    const char* Days;        // 10 decimals
    const char* Anniversary; // 6 decimals
    const char* AnniversaryDate;
};

TEST(AgeArithmetic, WorkedExampleAllPlanets) {
    const SerialDate birth = MakeDate(1980, 5, 3);
    const SerialDate target = MakeDate(2011, 8, 8);
    const double age = AgeDays(birth, target);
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
    const SerialDate earthNext = NextAnniversary(age, target, PlanetByStem("Erd"));
    EXPECT_EQ(Date(NextBirthday(birth, earthNext)), "03.05.2012");
}

TEST(AgeArithmetic, TargetBeforeBirth) {
    const SerialDate birth = MakeDate(2011, 8, 8);
    const SerialDate target = MakeDate(1978, 10, 18);
    const double age = AgeDays(birth, target);
    ASSERT_EQ(age, -11982.0);

    const Planet& mercury = PlanetByStem("Merkur");
    EXPECT_EQ(Fixed(PlanetYears(age, mercury), 10), "-136,2043029041");
    EXPECT_EQ(Fixed(PlanetDays(age, mercury), 10), "-204,3098255685");
    EXPECT_EQ(Fixed(NextAnniversary(age, target, mercury), 6), "28887,403932");
    EXPECT_EQ(Date(NextAnniversary(age, target, mercury)), "01.02.1979");

    // Saturn completes its year exactly on the birth date.
    EXPECT_EQ(Fixed(NextAnniversary(age, target, PlanetByStem("Saturn")), 6), "40763");
    EXPECT_EQ(Date(NextAnniversary(age, target, PlanetByStem("Saturn"))), "08.08.2011");

    const SerialDate uranus = NextAnniversary(age, target, PlanetByStem("Uranus"));
    EXPECT_EQ(Fixed(uranus, 6), "71449,497568");
    EXPECT_EQ(Date(uranus), "13.08.2095");

    const SerialDate earth = NextAnniversary(age, target, PlanetByStem("Erd"));
    EXPECT_EQ(Fixed(earth, 6), "29440,491838");
    EXPECT_EQ(Date(earth), "07.08.1980");
    EXPECT_EQ(Date(NextBirthday(birth, earth)), "08.08.1980");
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
        EXPECT_EQ(NextAnniversary(age, day, p), expected) << p.Name;
    }
    const SerialDate earth = NextAnniversary(age, day, PlanetByStem("Erd"));
    EXPECT_EQ(Fixed(earth - day, 8), "365,24219879");
    EXPECT_EQ(Date(earth), "03.05.1981");
    EXPECT_EQ(Date(NextBirthday(day, earth)), "03.05.1981");
}

struct BirthdayCase {
    const char* Name;
    SerialDate Birth;
    SerialDate Target;
    const char* EarthAnniversary; // 6 decimals
    const char* Birthday;
};

TEST(AgeArithmetic, NextBirthdayCases) {
    const BirthdayCase cases[] = {
        {"29 February birth, leap anniversary year", MakeDate(1988, 2, 29), MakeDate(2011, 8, 8),
         "40967,812771", "28.02.2012"},
        {"1 January birth gives a birthday before the target", MakeDate(2000, 1, 1),
         MakeDate(2020, 12, 31), "44196,086175", "01.01.2020"},
        {"worked block example", MakeDate(1980, 5, 3), MakeDate(2024, 6, 1), nullptr, "03.05.2025"},
        {"29 February birth, common year", MakeDate(1980, 2, 29), MakeDate(2024, 6, 1), nullptr,
         "28.02.2025"},
        {"29 February birth, leap year 2028", MakeDate(1980, 2, 29), MakeDate(2027, 6, 1), nullptr,
         "28.02.2028"},
        {"anniversary in the year 10000", MakeDate(1980, 5, 3), MakeDate(9999, 12, 31), nullptr,
         "03.05.10000"},
    };
    for (const auto& c : cases) {
        const double age = AgeDays(c.Birth, c.Target);
        const SerialDate earth = NextAnniversary(age, c.Target, PlanetByStem("Erd"));
        if (c.EarthAnniversary != nullptr) {
            EXPECT_EQ(Fixed(earth, 6), c.EarthAnniversary) << c.Name;
        }
        EXPECT_EQ(Date(NextBirthday(c.Birth, earth)), c.Birthday) << c.Name;
    }
}

// Single figures of worked examples, at the decimals the chart or the example shows; a null
// text is not part of the example.
struct ExampleFigures {
    const char* Name;
    SerialDate Birth;
    SerialDate Target;
    const char* Stem;
    int Decimals;
    const char* Years;
    const char* Days;
    const char* AnniversaryDate;
};

TEST(AgeArithmetic, WorkedExampleFigures) {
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
        if (e.AnniversaryDate != nullptr) {
            EXPECT_EQ(Date(NextAnniversary(age, e.Target, p)), e.AnniversaryDate) << e.Name;
        }
    }
}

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
    EXPECT_EQ(Date(NextBirthday(birth, earth)), "03.05.10000");
}

} // namespace
} // namespace planets
