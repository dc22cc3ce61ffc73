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

long long AnniversaryCount(double ageDays, const Planet& planet) {
    const Extended q = Extended{ageDays} / planet.OrbitYears / TropicalYearDays;
    return static_cast<long long>(std::trunc(q)) + 1;
}

bool IsEarth(const Planet& planet) {
    return planet.Stem == "Erd";
}

namespace {

// The Gregorian calendar repeats itself after 400 years of 146097 days.
constexpr int CycleYears = 400;
constexpr double CycleDays = 146097;

// The birthday of birth in year, 29 February as the last day of February. The year 0, before
// the calendar, is reckoned a cycle later and moved back, so that it can be compared.
SerialDate BirthdayIn(const CivilDate& birth, int year) {
    if (year < 1) {
        return BirthdayIn(birth, year + CycleYears) - CycleDays;
    }
    if (birth.Month == 2 && birth.Day == 29) {
        return MakeDate(year, 3, 1) - 1;
    }
    return MakeDate(year, birth.Month, birth.Day);
}

} // namespace

SerialDate NextBirthday(SerialDate birth, SerialDate target, SerialDate earthAnniversary) {
    const CivilDate b = SplitDate(birth);
    const CivilDate a = SplitDate(earthAnniversary);
    // SplitDate gives the year 0 for every day before 1 January 0001.
    if (a.Year < 1) {
        throw DateEncodingError();
    }
    const SerialDate day = MakeDate(a.Year, a.Month, a.Day);
    // A birthday comes once a year, so the nearest lies in the anniversary's year or next to it,
    // on the side where the anniversary lies from the birthday of its own year.
    int year = a.Year;
    const SerialDate inYear = BirthdayIn(b, year);
    if (inYear < day && BirthdayIn(b, year + 1) - day <= day - inYear) {
        ++year;
    } else if (inYear > day && day - BirthdayIn(b, year - 1) < inYear - day) {
        --year;
    }
    if (BirthdayIn(b, year) < target) {
        ++year;
    }
    if (year < 1) {
        throw DateEncodingError();
    }
    return BirthdayIn(b, year);
}

} // namespace planets
