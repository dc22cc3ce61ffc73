#include "planets/calendar.h"

#include <cmath>
#include <cstdint>

namespace planets {
namespace {

// Day numbers here count from 1 January 1970, as in the civil-from-days algorithms; the
// program's day 0, 30 December 1899, is day -25569 of that count.
constexpr std::int64_t UnixEpochJulianDay = 2440588;
constexpr std::int64_t UnixDaysOfDayZero = DayZeroJulianDay - UnixEpochJulianDay;
constexpr std::int64_t MsPerDay = 86400000;

constexpr bool IsLeapYear(std::int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr int DaysInMonth(std::int64_t y, int m) {
    constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : Lengths[m - 1];
}

// Proleptic Gregorian y-m-d to days since 1970-01-01. Precondition: 1 <= m <= 12,
// 1 <= d <= DaysInMonth(y, m).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400); // [0, 399]
    const unsigned doy = (153 * static_cast<unsigned>(m > 2 ? m - 3 : m + 9) + 2) / 5 +
                         static_cast<unsigned>(d) - 1;          // [0, 365]
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy; // [0, 146096]
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct LongCivil {
    std::int64_t Year;
    int Month;
    int Day;
};

// Days since 1970-01-01 to proleptic Gregorian y-m-d; valid for every int64 day count that
// does not overflow z + 719468.
constexpr LongCivil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);                   // [0, 146096]
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100); // [0, 365]
    const unsigned mp = (5 * doy + 2) / 153;                      // [0, 11]
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;              // [1, 31]
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;                 // [1, 12]
    return {y + (m <= 2 ? 1 : 0), static_cast<int>(m), static_cast<int>(d)};
}

static_assert(DaysFromCivil(1899, 12, 30) == UnixDaysOfDayZero);
static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(DaysFromCivil(2011, 8, 8) - UnixDaysOfDayZero == 40763);
static_assert(DaysFromCivil(1, 1, 1) - UnixDaysOfDayZero == -693593);
static_assert(CivilFromDays(UnixDaysOfDayZero).Year == 1899 &&
              CivilFromDays(UnixDaysOfDayZero).Month == 12 &&
              CivilFromDays(UnixDaysOfDayZero).Day == 30);

constexpr std::int64_t FirstDayNumber = DaysFromCivil(1, 1, 1) - UnixDaysOfDayZero;

// The value rounded to whole milliseconds, the product formed in extended precision and
// rounded to nearest with ties to even (the default rounding mode).
std::int64_t Milliseconds(TDateTime x) {
    return std::llrint(static_cast<long double>(x) * static_cast<long double>(MsPerDay));
}

// The whole-day part of x after the rounding to milliseconds, cut toward zero.
std::int64_t DayNumber(TDateTime x) {
    return Milliseconds(x) / MsPerDay;
}

} // namespace

DateEncodingError::DateEncodingError()
    : std::runtime_error("Ungültiges Argument zum Codieren des Datums") {}

int TimeOfDayMs(TDateTime x) {
    const std::int64_t ms = Milliseconds(x) % MsPerDay;
    return static_cast<int>(ms < 0 ? -ms : ms);
}

CivilDate SplitDate(TDateTime x) {
    const std::int64_t n = DayNumber(x);
    if (n < FirstDayNumber) {
        return {0, 0, 0};
    }
    // |x| < 10^11 days keeps the year within a few hundred million, far inside int.
    const LongCivil c = CivilFromDays(n + UnixDaysOfDayZero);
    return {static_cast<int>(c.Year), c.Month, c.Day};
}

TDateTime MakeDate(int year, int month, int day) {
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        throw DateEncodingError();
    }
    return static_cast<TDateTime>(DaysFromCivil(year, month, day) - UnixDaysOfDayZero);
}

int WeekDay(TDateTime x) {
    // Day 0 was a Saturday.
    const std::int64_t r = (DayNumber(x) + 6) % 7;
    return static_cast<int>(r < 0 ? r + 7 : r);
}

} // namespace planets
