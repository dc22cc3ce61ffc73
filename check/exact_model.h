#pragma once

// A second, deliberately independent implementation of the chart's arithmetic and number text,
// used only to check the program's: every value is an exact dyadic rational (a GMP integer
// times a power of two), and each step of the rules is rounded explicitly, to the 64-bit
// significand of the extended format or the 53 bits of a double, ties to even. It shares no
// code, constant or floating-point operation with planets/: the planet data are parsed from
// their decimal digits here, the calendar is counted another way, and no long double is used.
// Slow (GMP allocations at every step), so it runs in the long checks and the fuzzers only.

#include <gmpxx.h>

#include <cstdint>
#include <string>

namespace exact {

// m * 2^e.
struct Dyadic {
    mpz_class M;
    long E = 0;
};

Dyadic FromDouble(double x);
// Rounds to bits significant bits, ties to even; zero stays zero. No exponent limits: the
// values of the checks stay far inside both formats' ranges.
Dyadic Round(const Dyadic& x, int bits);
Dyadic Add(const Dyadic& a, const Dyadic& b, int bits);
Dyadic Sub(const Dyadic& a, const Dyadic& b, int bits);
Dyadic Mul(const Dyadic& a, const Dyadic& b, int bits);
Dyadic Div(const Dyadic& a, const Dyadic& b, int bits);
// The rational num / den rounded to bits.
Dyadic FromRatio(const mpz_class& num, const mpz_class& den, int bits);
// Toward zero.
Dyadic Trunc(const Dyadic& x);
// Nearest whole number, ties to even.
mpz_class RoundToInteger(const Dyadic& x);
// The double of a value that already has at most 53 significant bits and a normal exponent.
double ToDouble(const Dyadic& x);

constexpr int ExtendedBits = 64;
constexpr int DoubleBits = 53;

struct Date {
    long long Year;
    int Month;
    int Day;
};

// Proleptic Gregorian date of day number n (days after 30 December 1899), n >= -693593
// (1 January 0001), by counting whole 400-, 100-, 4- and 1-year blocks.
Date DateOfDay(long long n);
// Day number of a date with Year >= 1.
long long DayOfDate(long long year, int month, int day);

// The day of a date-time value: x * 86400000 rounded to extended, then to whole milliseconds
// (ties to even), divided by 86400000 and cut toward zero.
long long DayNumberOf(double x);

// NumberText by its rule: the exact value of the double, scaled by powers of ten in emulated
// extended precision to V, rounded half up to n decimals, trimmed. 0 <= n <= 64, 0 <= w <= 256,
// x finite.
std::string NumberText(double x, int w, int n);

// The exact decimal value of x rounded to two decimals with halves away from zero, written as
// NumberText writes it for w = 1, n = 2 (comma, trailing zeros and a bare comma removed).
std::string ExactTwoDecimals(double x);

// One planet's four texts for a pair of whole-day dates, with the date written dd.mm.yyyy.
struct PlanetTexts {
    std::string Years;
    std::string Days;
    std::string Caption;
    std::string Date;
};

// The planet of table index 0..7, its constants parsed from their decimal digits here.
PlanetTexts EvaluatePlanet(long long birthDay, long long targetDay, int planet);

// Only the two number texts, which depend on nothing but the day difference.
void NumberTexts(long long ageDays, int planet, std::string& years, std::string& days);

} // namespace exact
