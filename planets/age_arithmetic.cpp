#include "planets/age_arithmetic.h"

#include "planets/extended.h"

#include <cmath>

namespace planets {

double AgeDays(SerialDate birth, SerialDate target) {
    return static_cast<double>(Extended{target} - Extended{birth});
}

double PlanetYears(double ageDays, const Planet& planet) {
    return static_cast<double>(Extended{ageDays} / planet.OrbitYears / SiderealYearDays);
}

double PlanetDays(double ageDays, const Planet& planet) {
    return static_cast<double>(Extended{ageDays} / planet.RotationDays);
}

double AnniversarySpan(double ageDays, const Planet& planet) {
    const Extended q = Extended{ageDays} / planet.OrbitYears / TropicalYearDays;
    const Extended f = q - std::trunc(q);
    return static_cast<double>((1 - f) * planet.OrbitYears * TropicalYearDays);
}

SerialDate NextAnniversary(double ageDays, SerialDate target, const Planet& planet) {
    return static_cast<double>(Extended{target} + AnniversarySpan(ageDays, planet));
}

bool IsEarth(const Planet& planet) {
    return planet.Stem == "Erd";
}

SerialDate NextBirthday(SerialDate birth, SerialDate earthAnniversary) {
    const CivilDate b = SplitDate(birth);
    const int year = SplitDate(earthAnniversary).Year;
    // A 29 February birthday is always given as 28 February, in leap years too.
    const int day = b.Month == 2 && b.Day == 29 ? 28 : b.Day;
    return MakeDate(year, b.Month, day);
}

} // namespace planets
