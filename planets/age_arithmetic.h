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

// True only for the stem "Erd", compared exactly.
[[nodiscard]] bool IsEarth(const Planet& planet);

// The birthday (month and day of birth) in the calendar year of earthAnniversary, with a
// 29 February birthday always given as 28 February. Throws DateEncodingError only if that
// year is below 1.
[[nodiscard]] SerialDate NextBirthday(SerialDate birth, SerialDate earthAnniversary);

} // namespace planets
