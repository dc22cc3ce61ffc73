#pragma once

#include "planets/calendar.h"
#include "planets/planet_table.h"

// Every intermediate is formed in extended precision (the x87 80-bit format); results are
// rounded to double only where a function returns, and inside NextAnniversary once for the
// span d that is added to the target date.
namespace planets {

// target - birth in days, negative when the target lies before the birth.
[[nodiscard]] double AgeDays(SerialDate birth, SerialDate target);

// (ageDays / OrbitYears) / SiderealYearDays.
[[nodiscard]] double PlanetYears(double ageDays, const Planet& planet);

// ageDays / RotationDays.
[[nodiscard]] double PlanetDays(double ageDays, const Planet& planet);

// The span d from the target to the next anniversary, stored as double: with
// q = (ageDays / OrbitYears) / TropicalYearDays and f = q - trunc(q), d = ((1 - f) * OrbitYears)
// * TropicalYearDays. Between one and two planet years when ageDays is negative.
double AnniversarySpan(double ageDays, const Planet& planet);

// The moment after target at which the next whole planet year since the birth is completed,
// measured with the tropical year: with q = (ageDays / OrbitYears) / TropicalYearDays and
// f = q - trunc(q), it is target + ((1 - f) * OrbitYears) * TropicalYearDays. For a target
// before the birth f is negative, so the result lies one to two planet years after target.
[[nodiscard]] SerialDate NextAnniversary(double ageDays, SerialDate target, const Planet& planet);

// The count of whole planet years completed at NextAnniversary(ageDays, target, planet): with q
// as there, trunc(q) + 1. For a target before the birth it is 1 while the birth lies less than a
// planet year ahead, and 0 or below for the anniversaries the birth is still further from.
[[nodiscard]] long long AnniversaryCount(double ageDays, const Planet& planet);

// True only for the stem "Erd", compared exactly.
[[nodiscard]] bool IsEarth(const Planet& planet);

// Earth's next birthday: of the birthdays (month and day of birth) the one nearest to the day
// of earthAnniversary (its date as SplitDate gives it; of two equally near, the later), or the
// one after it when that lies before target. The Earth anniversary is counted in tropical years
// and drifts against the calendar, by days far from the birth, so its own calendar year can be
// the wrong one. A 29 February birthday is 29 February in leap years and 28 February in the
// others. target is a whole day, as the pickers hold it. Throws DateEncodingError when the
// anniversary or the birthday falls before 1 January 0001.
[[nodiscard]] SerialDate NextBirthday(SerialDate birth, SerialDate target,
                                      SerialDate earthAnniversary);

} // namespace planets
