#include "planets/calendar.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ratio>

namespace planets {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;
using std::chrono::years;

constexpr std::int64_t MsPerDay = 86400000;

constexpr sys_days DayZero = year{1899} / std::chrono::December / 30;
static_assert(DayZero + days{40763} == sys_days{year{2011} / std::chrono::August / 8});
static_assert(DayZero - days{693593} == sys_days{year{1} / std::chrono::January / 1});
static_assert(DayZero.time_since_epoch().count() == DayZeroJulianDay - 2440588,
              "the system clock counts from 1 January 1970, Julian day 2440588");

constexpr sys_days FirstDay = year{1} / std::chrono::January / 1;

// chrono's calendar holds the years -32767 to 32767 only, and the program's dates reach further.
// The Gregorian calendar repeats itself every 400 years (146097 days), so whole cycles are taken
// off before chrono sees a date and put back afterwards; chrono sees the years 2000 to 2399.
using Cycles =
    std::chrono::duration<std::int64_t, std::ratio_multiply<std::ratio<400>, years::period>>;
static_assert(Cycles{1} == days{146097});
constexpr year CycleStartYear{2000};
constexpr sys_days CycleStart = CycleStartYear / std::chrono::January / 1;

// Whole cycles from the one starting in 2000 to the one holding y, rounded down.
Cycles CyclesTo(std::int64_t y) {
    return std::chrono::floor<Cycles>(years{y - static_cast<int>(CycleStartYear)});
}

// The year in the cycle starting in 2000 that has y's place in its own cycle.
year InBaseCycle(std::int64_t y) {
    return CycleStartYear + (years{y - static_cast<int>(CycleStartYear)} - CyclesTo(y));
}

// The value rounded to whole milliseconds, the product formed in extended precision and
// rounded to nearest with ties to even (the default rounding mode).
std::int64_t Milliseconds(SerialDate x) {
    return std::llrint(static_cast<long double>(x) * static_cast<long double>(MsPerDay));
}

// The day of x after the rounding to milliseconds, its day number cut toward zero.
sys_days Day(SerialDate x) {
    return DayZero + days{Milliseconds(x) / MsPerDay};
}

} // namespace

DateEncodingError::DateEncodingError()
    : std::runtime_error("Ungültiges Argument zum Codieren des Datums") {}

int TimeOfDayMs(SerialDate x) {
    const std::int64_t ms = Milliseconds(x) % MsPerDay;
    return static_cast<int>(ms < 0 ? -ms : ms);
}

CivilDate SplitDate(SerialDate x) {
    const sys_days day = Day(x);
    if (day < FirstDay) {
        return {0, 0, 0};
    }
    const Cycles cycles = std::chrono::floor<Cycles>(day - CycleStart);
    const year_month_day date{day - cycles};
    // |x| < 10^11 days keeps the year within a few hundred million, far inside int.
    const years sinceCycleStart = date.year() - CycleStartYear + cycles;
    return {static_cast<int>(sinceCycleStart.count()) + static_cast<int>(CycleStartYear),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

SerialDate MakeDate(int y, int m, int d) {
    // chrono's month and day hold small unsigned numbers: anything outside is refused first.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > 31) {
        throw DateEncodingError();
    }
    const year_month_day date{InBaseCycle(y), std::chrono::month{static_cast<unsigned>(m)},
                              std::chrono::day{static_cast<unsigned>(d)}};
    if (!date.ok()) {
        throw DateEncodingError();
    }
    return static_cast<SerialDate>((sys_days{date} + CyclesTo(y) - DayZero).count());
}

int WeekDay(SerialDate x) {
    return static_cast<int>(std::chrono::weekday{Day(x)}.c_encoding());
}

int DayOfYear(const CivilDate& date) {
    const year y = InBaseCycle(date.Year);
    const days beforeMonth =
        sys_days{y / std::chrono::month{static_cast<unsigned>(date.Month)} / 1} -
        sys_days{y / std::chrono::January / 1};
    return static_cast<int>(beforeMonth.count()) + date.Day - 1;
}

} // namespace planets
