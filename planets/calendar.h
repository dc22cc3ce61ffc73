#pragma once

#include <cstdint>
#include <stdexcept>

namespace planets {

// Days counted from 30 December 1899, 00:00 (the value 0); the fraction is the time of day.
// Before that day the integer part (cut toward zero) is the day and |fraction| the time.
using SerialDate = double;

// The Julian day number of day 0, 30 December 1899.
inline constexpr std::int64_t DayZeroJulianDay = 2415019;

struct CivilDate {
    int Year;
    int Month;
    int Day;

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Raised by MakeDate for a date that does not exist.
struct DateEncodingError : std::runtime_error {
    DateEncodingError();
};

// The proleptic Gregorian date of x. x is first rounded to the nearest millisecond (ties to
// even, formed in extended precision), so a value within half a millisecond below midnight
// belongs to the next day. Years above 9999 come out as they are; a day before 1 January 0001
// gives {0, 0, 0}. Requires |x| < 10^11.
[[nodiscard]] CivilDate SplitDate(SerialDate x);

// Milliseconds since the start of the day of x, after the same rounding; for values before
// day 0 the time of day is the magnitude of the fraction.
[[nodiscard]] int TimeOfDayMs(SerialDate x);

// The weekday of x, 0 = Sunday .. 6 = Saturday.
[[nodiscard]] int WeekDay(SerialDate x);

// The day of the year of date, 0 for 1 January, as struct tm counts it. Requires a month of
// 1..12; the day is not checked (32 January gives 31).
[[nodiscard]] int DayOfYear(const CivilDate& date);

// The value of year-month-day at 00:00 in the proleptic Gregorian calendar. Every year from 1
// upward is accepted. Throws DateEncodingError for a year below 1, a month outside 1..12 or a
// day outside the length of that month.
[[nodiscard]] SerialDate MakeDate(int year, int month, int day);

} // namespace planets
