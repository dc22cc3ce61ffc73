/*
 * Checks the conversions between day numbers and civil dates, in which day 0 is 30 December 1899
 * and the fraction is the time of day. Tables pin SplitDate, MakeDate and DayOfYear to known
 * values; a sweep over twelve thousand years then feeds MakeDate's result into SplitDate and ties
 * the two together. Weekdays and times of day are read from the same kind of value.
 */
#include "planets/calendar.h"

#include <gtest/gtest.h>

#include <string>

namespace planets {
namespace {

struct SplitCase {
    const char* Name;
    SerialDate Value;
    CivilDate Expected;
};

// The whole part names the day and the fraction counts by its size alone: -1.25 is day -1 at
// 06:00, so 29 December, where rounding down would give the 28th. The time is rounded to
// milliseconds, so 0.4 ms short of day 1 already belongs to day 1.
TEST(SplitDate, Table) {
    const SplitCase cases[] = {
        {"day zero", 0.0, {1899, 12, 30}},
        {"first day after", 1.0, {1899, 12, 31}},
        {"minus one and a quarter", -1.25, {1899, 12, 29}},
        {"minus a half is still day zero", -0.5, {1899, 12, 30}},
        {"minus one day", -1.0, {1899, 12, 29}},
        {"layout birth date", 40763.0, {2011, 8, 8}},
        {"layout target date", 28781.0, {1978, 10, 18}},
        {"anniversary with time of day", 41031.750361, {2012, 5, 2}},
        {"early morning of 31 December 2020", 44196.086175, {2020, 12, 31}},
        {"first picker day", -109205.0, {1601, 1, 1}},
        {"last picker day", 2958465.0, {9999, 12, 31}},
        {"year 10000", 2958466.0, {10000, 1, 1}},
        {"less than half a millisecond below midnight is the next day",
         1.0 - 0.4 / 86400000.0,
         {1899, 12, 31}},
        {"more than half a millisecond below midnight is the same day",
         1.0 - 0.6 / 86400000.0,
         {1899, 12, 30}},
        {"the same below day zero", -1.0 + 0.4 / 86400000.0, {1899, 12, 29}},
        {"1 January 0001", -693593.0, {1, 1, 1}},
        {"before 1 January 0001", -693594.0, {0, 0, 0}},
        // Far beyond the years the library's calendar type holds (up to 32767).
        {"29 February 100000, a leap year by 400", 35830350.0, {100000, 2, 29}},
        {"1 March 100100, no leap year by 100", 35866875.0, {100100, 3, 1}},
        {"the year 273000000", 99710508541.0, {273000000, 1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitDate(c.Value), c.Expected) << c.Name;
    }
}

TEST(MakeDate, KnownDays) {
    EXPECT_EQ(MakeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(MakeDate(2011, 8, 8), 40763.0);
    EXPECT_EQ(MakeDate(1978, 10, 18), 28781.0);
    EXPECT_EQ(MakeDate(1980, 5, 3), 29344.0);
    EXPECT_EQ(MakeDate(2024, 6, 1), 45444.0);
    EXPECT_EQ(MakeDate(1, 1, 1), -693593.0);
    EXPECT_EQ(MakeDate(10000, 5, 3) - MakeDate(9999, 5, 3), 366.0); // 10000 is a leap year
    EXPECT_EQ(MakeDate(100000, 2, 29), 35830350.0);
    EXPECT_EQ(MakeDate(100100, 3, 1), 35866875.0);
    EXPECT_EQ(MakeDate(273000000, 1, 1), 99710508541.0);
}

struct DayOfYearCase {
    CivilDate Date;
    int Expected;
};

// The result is zero-based: 1 March 2024 is 31 + 29 = 60, and 59 in 2023. 1900, 2100 and 100100
// have no leap day and give 59 as well.
TEST(DayOfYear, CountsFromZeroWithTheLeapDay) {
    const DayOfYearCase cases[] = {
        {{2024, 1, 1}, 0},     {{2024, 2, 29}, 59},   {{2024, 3, 1}, 60},   {{2023, 3, 1}, 59},
        {{2024, 12, 31}, 365}, {{2023, 12, 31}, 364}, {{1900, 3, 1}, 59},   {{2000, 3, 1}, 60},
        {{2100, 3, 1}, 59},    {{100000, 3, 1}, 60},  {{100100, 3, 1}, 59}, {{1, 12, 31}, 364},
        {{2023, 1, 32}, 31}, // the day is not checked
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayOfYear(c.Date), c.Expected)
            << c.Date.Year << "-" << c.Date.Month << "-" << c.Date.Day;
    }
}

struct BadDate {
    int Year, Month, Day;
};

TEST(MakeDate, RefusesDatesThatDoNotExist) {
    // Besides impossible days and years below 1, the last row holds 257, which would shrink to a
    // valid 1 if it were cut to eight bits before the range check.
    const BadDate cases[] = {{0, 1, 1},          {-5, 6, 1},        {2012, 0, 1},   {2012, 13, 1},
                             {2012, 1, 0},       {2012, 1, 32},     {2011, 2, 29},  {1900, 2, 29},
                             {2100, 2, 29},      {2012, 4, 31},     {10001, 2, 29}, {100100, 2, 29},
                             {2012, 256 + 1, 1}, {2012, 1, 256 + 1}};
    for (const auto& c : cases) {
        // Reaching ADD_FAILURE means that no exception came. The catch also compares the message,
        // which EXPECT_THROW alone would not do.
        try {
            const SerialDate accepted = MakeDate(c.Year, c.Month, c.Day);
            ADD_FAILURE() << accepted << " for " << c.Year << "-" << c.Month << "-" << c.Day
                          << " was accepted";
        } catch (const DateEncodingError& e) {
            EXPECT_STREQ(e.what(), "Ungültiges Argument zum Codieren des Datums");
        }
    }
    // The refusals above must not go too far: 2000 and 10000 divide by 400 and keep their 29
    // February, unlike 1900 and 2100.
    EXPECT_EQ(MakeDate(2000, 2, 29), 36585);
    EXPECT_EQ(MakeDate(2012, 2, 29), 40968);
    EXPECT_EQ(MakeDate(10000, 2, 29), 2958525);
}

// Every day from 1 January 0001 to the year 12000 survives MakeDate -> SplitDate, and
// consecutive days are consecutive values.
TEST(Calendar, RoundTripsEveryDay) {
    SerialDate expected = MakeDate(1, 1, 1);
    for (int y = 1; y <= 12000; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 31; ++d) {
                SerialDate value;
                try {
                    value = MakeDate(y, m, d);
                } catch (const DateEncodingError&) {
                    // A date that does not exist leaves expected untouched. A real date refused by
                    // mistake would do so too, and the next accepted one would then lie one above
                    // expected and fail.
                    continue;
                }
                ASSERT_EQ(value, expected) << y << "-" << m << "-" << d;
                ASSERT_EQ(SplitDate(value), (CivilDate{y, m, d}));
                // The time of day lies away from zero on both sides of day 0.
                ASSERT_EQ(SplitDate(value + (value < 0 ? -0.75 : 0.75)), (CivilDate{y, m, d}));
                expected += 1;
            }
        }
    }
}

TEST(Calendar, WeekDayAndTimeOfDay) {
    EXPECT_EQ(WeekDay(0), 6);                    // Saturday
    EXPECT_EQ(WeekDay(MakeDate(2012, 5, 3)), 4); // Thursday
    EXPECT_EQ(WeekDay(-1), 5);
    // The fraction is dropped toward zero: -7.5 is day -7, a whole week before day 0 and so a
    // Saturday. Rounding down to -8 would give Friday, 5.
    EXPECT_EQ(WeekDay(-7.5), 6);
    EXPECT_EQ(TimeOfDayMs(0.25), 6 * 3600000);
    EXPECT_EQ(TimeOfDayMs(-1.25), 6 * 3600000);
    // At 86399999.6 ms the time rounds to a full day and wraps to 0, in step with SplitDate, which
    // moves such a value to the next date. The next line's 86399999.4 stays on the last
    // millisecond.
    EXPECT_EQ(TimeOfDayMs(1.0 - 0.4 / 86400000.0), 0);
    EXPECT_EQ(TimeOfDayMs(1.0 - 0.6 / 86400000.0), 86399999);
}

} // namespace
} // namespace planets
