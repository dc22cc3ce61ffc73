#include "planets/age_arithmetic.h"

#include "planets/extended.h"

#include <cmath>

namespace planets {

double AgeDays(TDateTime birth, TDateTime target) {
    return static_cast<double>(Extended{target} - Extended{birth});
}

double PlanetYears(double ageDays, const TPlanet& planet) {
    return static_cast<double>(Extended{ageDays} / planet.OrbitYears / SiderealYearDays);
}

double PlanetDays(double ageDays, const TPlanet& planet) {
    return static_cast<double>(Extended{ageDays} / planet.RotationDays);
}

double AnniversarySpan(double ageDays, const TPlanet& planet) {
    const Extended q = Extended{ageDays} / planet.OrbitYears / TropicalYearDays;
    const Extended f = q - std::trunc(q);
    return static_cast<double>((1 - f) * planet.OrbitYears * TropicalYearDays);
}

TDateTime NextAnniversary(double ageDays, TDateTime target, const TPlanet& planet) {
    return static_cast<double>(Extended{target} + AnniversarySpan(ageDays, planet));
}

bool IsEarth(const TPlanet& planet) {
    return planet.Stem == "Erd";
}

TDateTime NextBirthday(TDateTime birth, TDateTime earthAnniversary) {
    const CivilDate b = SplitDate(birth);
    const int year = SplitDate(earthAnniversary).Year;
    // A 29 February birthday is always given as 28 February, in leap years too.
    const int day = b.Month == 2 && b.Day == 29 ? 28 : b.Day;
    return MakeDate(year, b.Month, day);
}

} // namespace planets
