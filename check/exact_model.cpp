/*
 * Repeats the chart's calculation on whole GMP integers, so that each rounding is a visible step.
 * Doubles and day numbers become Dyadic values, pass through Add, Sub, Mul and Div, which work
 * exactly and then round once in RoundMagnitude, and leave again as text. EvaluatePlanet drives
 * that path: it rounds to 64 bits inside a calculation and to 53 where a double is stored, then
 * goes to the calendar functions for the date. The shared state is the table in TheConstants,
 * filled at its first use and only read afterwards, so several threads can evaluate at once.
 */
#include "check/exact_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace exact {
namespace {

// mpz_sizeinbase ignores the sign and gives 1 for zero, so zero is answered separately; Div and
// RoundMagnitude count on 0 bits there.
std::size_t BitLength(const mpz_class& a) {
    return a == 0 ? 0 : mpz_sizeinbase(a.get_mpz_t(), 2);
}

// |a| * 2^e rounded to bits with the sign given; extraSticky says that a non-zero remainder
// lies below a (as left by a division).
Dyadic RoundMagnitude(const mpz_class& a, long e, bool negative, bool extraSticky, int bits) {
    const std::size_t n = BitLength(a);
    // A value that fits is returned unrounded. With a remainder below it the dropped bits are
    // unknown, so no correct rounding is possible; Div prevents this by forming a long enough
    // quotient.
    if (n <= static_cast<std::size_t>(bits)) {
        if (extraSticky) {
            throw std::logic_error("a quotient was not formed with enough bits");
        }
        return {negative ? mpz_class(-a) : a, e};
    }
    const auto shift = static_cast<mp_bitcnt_t>(n - static_cast<std::size_t>(bits));
    mpz_class q;
    mpz_tdiv_q_2exp(q.get_mpz_t(), a.get_mpz_t(), shift);
    // The first dropped bit says whether at least half a unit is lost, and sticky whether anything
    // lies below that bit. shift is at least 1 here, so shift - 1 is a valid bit. Example with 3
    // bits: a = 22 (10110) gives shift 2 and q = 5; the dropped bits 10 are an exact tie and q is
    // odd, so q becomes 6 and the result is 6 * 2^2 = 24.
    const bool half = mpz_tstbit(a.get_mpz_t(), shift - 1) != 0;
    const bool sticky = extraSticky || mpz_scan1(a.get_mpz_t(), 0) < shift - 1;
    if (half && (sticky || mpz_odd_p(q.get_mpz_t()))) {
        q += 1;
    }
    return {negative ? mpz_class(-q) : q, e + static_cast<long>(shift)};
}

mpz_class Abs(const mpz_class& a) {
    return a < 0 ? mpz_class(-a) : a;
}

// left must not be negative: the cast would turn it into a huge unsigned shift. Callers see to
// that by their choice of exponent.
mpz_class Shifted(const mpz_class& a, long left) {
    mpz_class r;
    mpz_mul_2exp(r.get_mpz_t(), a.get_mpz_t(), static_cast<mp_bitcnt_t>(left));
    return r;
}

mpz_class PowerOfTen(unsigned long k) {
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), 10, k);
    return r;
}

// A decimal text such as "365.25636042" as the rational num / den.
void ParseDecimal(std::string_view text, mpz_class& num, mpz_class& den) {
    std::string digits;
    unsigned long decimals = 0;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else {
            digits += c;
            decimals += afterPoint ? 1 : 0;
        }
    }
    // The base is given because without it GMP reads a leading zero, as in 067125, as the mark of
    // an octal number.
    num = mpz_class(digits, 10);
    den = PowerOfTen(decimals);
}

Dyadic Decimal(std::string_view text, int bits) {
    mpz_class num;
    mpz_class den;
    ParseDecimal(text, num, den);
    return FromRatio(num, den, bits);
}

// The planet data written out again from their decimal digits, in table order.
struct PlanetDigits {
    const char* Orbit;
    const char* Rotation;
};
constexpr std::array<PlanetDigits, 8> PlanetData = {{
    {"0.2408467", "58.646225"},
    {"0.61519726", "243.0187"},
    {"1.0", "1.0"},
    {"1.8808476", "1.02595675"},
    {"11.862615", "0.41354"},
    {"29.447498", "0.44401"},
    {"84.016846", "0.71833"},
    {"164.79132", "0.67125"},
}};
constexpr int EarthIndex = 2;

struct Constants {
    std::array<Dyadic, 8> Orbit;
    std::array<Dyadic, 8> Rotation;
    Dyadic Sidereal;
    Dyadic Tropical;
    Dyadic One;
    Dyadic MsPerDay;
};

const Constants& TheConstants() {
    // A local static is initialised once even if several threads arrive together; the others wait
    // until the table is complete.
    static const Constants constants = [] {
        Constants c;
        for (std::size_t i = 0; i < PlanetData.size(); ++i) {
            // The planet data are rounded to 53 bits and the two year lengths below to 64.
            // Changing either width changes the last bits of the quotients formed from them.
            c.Orbit[i] = Decimal(PlanetData[i].Orbit, DoubleBits);
            c.Rotation[i] = Decimal(PlanetData[i].Rotation, DoubleBits);
        }
        c.Sidereal = Decimal("365.25636042", ExtendedBits);
        c.Tropical = Decimal("365.24219879", ExtendedBits);
        c.One = Dyadic{1, 0};
        c.MsPerDay = Dyadic{86400000, 0};
        return c;
    }();
    return constants;
}

bool IsLeap(long long y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr std::array<int, 12> MonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Days from 1 January 0001 to 30 December 1899.
constexpr long long DaysBeforeDayZero = 693593;

std::string DateTextOf(long long dayNumber) {
    const Date d = DateOfDay(dayNumber);
    char text[48];
    // The year is padded to four digits but not cut, so an anniversary after 9999 shows five. Even
    // the longest int and long long values need 45 characters with the closing null, which text
    // can hold.
    std::snprintf(text, sizeof text, "%02d.%02d.%04lld", d.Day, d.Month, d.Year);
    return text;
}

// The number text of the decimal m / 10^n (m >= 0), worked out on the integer rather than by
// editing a text: the length of the fixed text (sign, whole digits, point and n decimals)
// decides the padding, the decimals' trailing zeros are divided away, and the text that would
// read exactly "-0" loses its sign.
std::string Written(bool negative, const mpz_class& m, int n, int w) {
    const mpz_class unit = PowerOfTen(static_cast<unsigned long>(n));
    mpz_class whole;
    mpz_class fraction;
    mpz_tdiv_qr(whole.get_mpz_t(), fraction.get_mpz_t(), m.get_mpz_t(), unit.get_mpz_t());
    const std::string wholeDigits = whole.get_str();
    // The length is taken before trailing zeros go, so trimming does not add padding. Example: m =
    // 1250, n = 2, w = 8 has the fixed text 12,50 with 5 characters, hence 3 spaces, and is
    // written as three spaces and 12,5.
    const long fixedLength = (negative ? 1 : 0) + static_cast<long>(wholeDigits.size()) +
                             (n > 0 ? static_cast<long>(n) + 1 : 0);
    const long padding = std::max(0L, static_cast<long>(w) - fixedLength);
    int decimals = n;
    // A zero fraction is divisible by 10 at each turn, so here the count of decimals ends the loop
    // and no comma is written.
    while (decimals > 0 && mpz_divisible_ui_p(fraction.get_mpz_t(), 10) != 0) {
        fraction /= 10;
        --decimals;
    }
    std::string text(static_cast<std::size_t>(padding), ' ');
    // Zero with padding keeps its sign: for w = 8 and n = 2 the fixed length is 5, and the text is
    // three spaces and -0.
    if (negative && !(m == 0 && padding == 0)) {
        text += '-';
    }
    text += wholeDigits;
    if (decimals > 0) {
        const std::string digits = fraction.get_str();
        text += ',';
        // get_str drops leading zeros, which are put back here: m = 1205 with n = 2 has the
        // fraction 5 and becomes 12,05. The fraction is below 10^decimals, so the count cannot go
        // negative.
        text.append(static_cast<std::size_t>(decimals) - digits.size(), '0');
        text += digits;
    }
    return text;
}

// The day of the birthday of the birth date b in year: a 29 February birth has its birthday on
// 28 February in common years.
long long BirthdayIn(const Date& b, long long year) {
    const bool leapDayInCommonYear = b.Month == 2 && b.Day == 29 && !IsLeap(year);
    return DayOfDate(year, b.Month, leapDayInCommonYear ? 28 : b.Day);
}

// Earth's birthday: of the birthdays in the anniversary's calendar year and the years either
// side, the one whose distance in days to the anniversary's day is least (the later of two
// equally near); should it lie before the target day, the first birthday on or after it.
long long BirthdayShown(long long birthDay, long long targetDay, long long anniversaryDay) {
    const Date b = DateOfDay(birthDay);
    const long long year = DateOfDay(anniversaryDay).Year;
    long long best = BirthdayIn(b, year - 1);
    for (long long y = year; y <= year + 1; ++y) {
        const long long candidate = BirthdayIn(b, y);
        // The years are tried in rising order, so <= rather than < lets the later of two equally
        // near birthdays win.
        if (std::llabs(candidate - anniversaryDay) <= std::llabs(best - anniversaryDay)) {
            best = candidate;
        }
    }
    // best is no earlier than the birthday of year - 1, so that one lies before the target too,
    // and a search starting there cannot skip the first birthday on or after the target.
    if (best < targetDay) {
        long long y = year - 1;
        while (BirthdayIn(b, y) < targetDay) {
            ++y;
        }
        best = BirthdayIn(b, y);
    }
    return best;
}

} // namespace

// x must be finite. 1.0 splits into 0.5 and exponent 1 and becomes 2^52 * 2^-52. Negative zero
// becomes plain 0, so callers that need its sign ask signbit(x).
Dyadic FromDouble(double x) {
    int exponent = 0;
    const double fraction = std::frexp(x, &exponent);
    // |fraction| * 2^53 is a whole number below 2^53: exact.
    const auto m = static_cast<long long>(std::ldexp(fraction, DoubleBits));
    return {mpz_class(static_cast<long>(m)), static_cast<long>(exponent) - DoubleBits};
}

Dyadic Round(const Dyadic& x, int bits) {
    return RoundMagnitude(Abs(x.M), x.E, x.M < 0, false, bits);
}

Dyadic Add(const Dyadic& a, const Dyadic& b, int bits) {
    // Both integers are brought to the smaller exponent, which only shifts left and loses nothing;
    // the sum is exact until the one rounding below. 3 * 2^2 plus 1 * 2^0 becomes 12 + 1 = 13.
    const long e = std::min(a.E, b.E);
    const mpz_class sum = Shifted(a.M, a.E - e) + Shifted(b.M, b.E - e);
    return RoundMagnitude(Abs(sum), e, sum < 0, false, bits);
}

Dyadic Sub(const Dyadic& a, const Dyadic& b, int bits) {
    return Add(a, Dyadic{-b.M, b.E}, bits);
}

Dyadic Mul(const Dyadic& a, const Dyadic& b, int bits) {
    const mpz_class product = a.M * b.M;
    return RoundMagnitude(Abs(product), a.E + b.E, product < 0, false, bits);
}

Dyadic Div(const Dyadic& a, const Dyadic& b, int bits) {
    if (b.M == 0) {
        throw std::domain_error("division by zero");
    }
    const mpz_class num = Abs(a.M);
    const mpz_class den = Abs(b.M);
    const bool negative = (a.M < 0) != (b.M < 0);
    if (num == 0) {
        return {0, 0};
    }
    // Enough bits in front that the quotient has at least bits + 2 of them.
    long k = bits + 2 + static_cast<long>(BitLength(den)) - static_cast<long>(BitLength(num));
    k = std::max(k, 0L);
    mpz_class q;
    mpz_class r;
    mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), Shifted(num, k).get_mpz_t(), den.get_mpz_t());
    return RoundMagnitude(q, a.E - b.E - k, negative, r != 0, bits);
}

Dyadic FromRatio(const mpz_class& num, const mpz_class& den, int bits) {
    return Div(Dyadic{num, 0}, Dyadic{den, 0}, bits);
}

Dyadic Trunc(const Dyadic& x) {
    if (x.E >= 0) {
        return x;
    }
    mpz_class q;
    // tdiv cuts negative numbers toward zero as well, so the fraction x - Trunc(x) has the sign of
    // x. EvaluatePlanet depends on this for negative ages.
    mpz_tdiv_q_2exp(q.get_mpz_t(), x.M.get_mpz_t(), static_cast<mp_bitcnt_t>(-x.E));
    return {q, 0};
}

mpz_class RoundToInteger(const Dyadic& x) {
    if (x.E >= 0) {
        return Shifted(x.M, x.E);
    }
    const mpz_class a = Abs(x.M);
    const auto shift = static_cast<mp_bitcnt_t>(-x.E);
    mpz_class q;
    mpz_tdiv_q_2exp(q.get_mpz_t(), a.get_mpz_t(), shift);
    // The same tie rule as in RoundMagnitude, but cut at the binary point: 2.5 is 5 * 2^-1 and
    // stays at the even 2, while 3.5 is 7 * 2^-1 and goes up to 4.
    const bool half = mpz_tstbit(a.get_mpz_t(), shift - 1) != 0;
    const bool sticky = a != 0 && mpz_scan1(a.get_mpz_t(), 0) < shift - 1;
    if (half && (sticky || mpz_odd_p(q.get_mpz_t()))) {
        q += 1;
    }
    return x.M < 0 ? mpz_class(-q) : q;
}

double ToDouble(const Dyadic& x) {
    // get_d would cut a longer integer instead of rounding it, so such a value is refused.
    if (BitLength(x.M) > static_cast<std::size_t>(DoubleBits)) {
        throw std::logic_error("not a double");
    }
    return std::ldexp(x.M.get_d(), static_cast<int>(x.E));
}

Date DateOfDay(long long n) {
    long long d = n + DaysBeforeDayZero;
    if (d < 0) {
        throw std::domain_error("before 1 January 0001");
    }
    const long long cycles400 = d / 146097;
    d %= 146097;
    long long centuries = d / 36524;
    // On the last day of a cycle, d = 146096, the division gives 4 although only centuries 0 to 3
    // exist. With 3, d becomes 36524, then 24 olympiads leave 1460, which again gives 4 years and
    // is held at 3; d = 365 is then 31 December of year 400.
    centuries = centuries == 4 ? 3 : centuries; // the last day of a 400-year cycle
    d -= centuries * 36524;
    const long long olympiads = d / 1461;
    d %= 1461;
    long long years = d / 365;
    years = years == 4 ? 3 : years; // the last day of a leap year
    d -= years * 365;
    const long long year = 1 + 400 * cycles400 + 100 * centuries + 4 * olympiads + years;
    int month = 1;
    // length is a copy, so the extra day of February does not change the table.
    for (int length : MonthLengths) {
        if (month == 2 && IsLeap(year)) {
            ++length;
        }
        if (d < length) {
            break;
        }
        d -= length;
        ++month;
    }
    return {year, month, static_cast<int>(d) + 1};
}

long long DayOfDate(long long year, int month, int day) {
    const long long y = year - 1;
    // Days of the whole years before this one, with their leap days. For 1 January 1900, y = 1899
    // gives 693135 + 474 - 18 + 4 = 693595, and less 693593 that is day number 2.
    long long days = 365 * y + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < month; ++m) {
        days += MonthLengths[static_cast<std::size_t>(m - 1)] + (m == 2 && IsLeap(year) ? 1 : 0);
    }
    return days + day - 1 - DaysBeforeDayZero;
}

long long DayNumberOf(double x) {
    const Dyadic product = Mul(FromDouble(x), TheConstants().MsPerDay, ExtendedBits);
    // Rounding to milliseconds comes before the cut, so a value a hair below a whole day counts as
    // that day. The cut is toward zero: -1.25 gives day -1, not -2.
    const mpz_class ms = RoundToInteger(product);
    mpz_class day;
    mpz_tdiv_q(day.get_mpz_t(), ms.get_mpz_t(), mpz_class(86400000).get_mpz_t());
    return day.get_si();
}

std::string NumberText(double x, int w, int n) {
    const Dyadic full = FromDouble(x);
    const Dyadic a{Abs(full.M), full.E};
    // Scaling: s = a / 10^k, each power and quotient rounded to extended, until k is 0.
    Dyadic s = a;
    long e = 0;
    // Compared on integers: for a negative exponent 10 is scaled up instead of a being scaled
    // down, so no bits are lost.
    const bool atLeastTen =
        a.E >= 0 ? Shifted(a.M, a.E) >= 10 : a.M >= Shifted(mpz_class(10), -a.E);
    if (atLeastTen) {
        for (;;) {
            const long b = static_cast<long>(BitLength(s.M)) - 1 + s.E; // floor(log2 s)
            // 1233 / 4096 is slightly below log10(2), so k does not exceed the decimal exponent of
            // s. 1000 has b = 9 and k = 2, which leaves s = 10; then b = 3 gives k = 0 and the
            // loop ends with e = 2. So s may end as high as just under 16.
            const long k = b * 1233 / 4096;
            if (k == 0) {
                break;
            }
            const Dyadic power =
                Round(Dyadic{PowerOfTen(static_cast<unsigned long>(k)), 0}, ExtendedBits);
            s = Div(s, power, ExtendedBits);
            e += k;
        }
    }
    const Dyadic scaled = Mul(s, Dyadic{PowerOfTen(17), 0}, ExtendedBits);
    const mpz_class N = RoundToInteger(scaled);
    // V = N * 10^(e - 17); rounded to n decimals, halves upward.
    const long decimals = 17 - e;
    mpz_class m;
    if (decimals > n) {
        const mpz_class unit = PowerOfTen(static_cast<unsigned long>(decimals - n));
        mpz_class r;
        mpz_tdiv_qr(m.get_mpz_t(), r.get_mpz_t(), N.get_mpz_t(), unit.get_mpz_t());
        // m and r come from the magnitude, so a half moves away from zero for negative x; Written
        // adds the sign. For 1000 and n = 2, N = 10^18 and unit = 10^13 give m = 100000, which is
        // 1000 in hundredths.
        if (2 * r >= unit) {
            m += 1;
        }
    } else {
        m = N * PowerOfTen(static_cast<unsigned long>(n - decimals));
    }
    return Written(std::signbit(x), m, n, w);
}

std::string ExactTwoDecimals(double x) {
    const Dyadic v = FromDouble(x);
    // Multiplying before the cut keeps this exact: 0.125 becomes 12.5, the dropped bit is set, and
    // m = 13 is written as 0,13.
    const mpz_class hundredfold = Abs(v.M) * 100;
    mpz_class m;
    if (v.E >= 0) {
        m = Shifted(hundredfold, v.E);
    } else {
        const auto shift = static_cast<mp_bitcnt_t>(-v.E);
        mpz_tdiv_q_2exp(m.get_mpz_t(), hundredfold.get_mpz_t(), shift);
        // Halves away from zero: the first dropped bit decides.
        if (mpz_tstbit(hundredfold.get_mpz_t(), shift - 1) != 0) {
            m += 1;
        }
    }
    return Written(std::signbit(x), m, 2, 1);
}

void NumberTexts(long long ageDays, int planet, std::string& years, std::string& days) {
    const Constants& c = TheConstants();
    const auto i = static_cast<std::size_t>(planet);
    const Dyadic age{mpz_class(static_cast<long>(ageDays)), 0};
    // The order of the two divisions matters, as each quotient is rounded to 64 bits; dividing
    // once by the product could give another last bit. The final rounding to 53 bits is the
    // storing as a double. planet is used as an index without a check.
    const Dyadic y =
        Round(Div(Div(age, c.Orbit[i], ExtendedBits), c.Sidereal, ExtendedBits), DoubleBits);
    const Dyadic d = Round(Div(age, c.Rotation[i], ExtendedBits), DoubleBits);
    years = NumberText(ToDouble(y), 1, 2);
    days = NumberText(ToDouble(d), 1, 2);
}

PlanetTexts EvaluatePlanet(long long birthDay, long long targetDay, int planet) {
    const Constants& c = TheConstants();
    const auto i = static_cast<std::size_t>(planet);
    const Dyadic birth{mpz_class(static_cast<long>(birthDay)), 0};
    const Dyadic target{mpz_class(static_cast<long>(targetDay)), 0};
    const Dyadic age = Round(Sub(target, birth, ExtendedBits), DoubleBits);

    PlanetTexts texts;
    NumberTexts(targetDay - birthDay, planet, texts.Years, texts.Days);
    texts.Caption = "Jahrestag am ";

    // f is the part of the current orbit already passed. For Earth at age 1000, q is about 2.738
    // and the span is the remaining 95.73 days. Age 0 gives a whole orbit. At age -100, f is about
    // -0.274, so the span is 465.24 days and ends one orbit after the birth.
    const Dyadic q = Div(Div(age, c.Orbit[i], ExtendedBits), c.Tropical, ExtendedBits);
    const Dyadic f = Sub(q, Trunc(q), ExtendedBits);
    const Dyadic span = Round(
        Mul(Mul(Sub(c.One, f, ExtendedBits), c.Orbit[i], ExtendedBits), c.Tropical, ExtendedBits),
        DoubleBits);
    const Dyadic next = Round(Add(target, span, ExtendedBits), DoubleBits);
    const long long nextDay = DayNumberOf(ToDouble(next));
    // For Earth the computed anniversary only selects which calendar birthday is shown; for the
    // other planets its day is the result.
    if (planet == EarthIndex) {
        texts.Date = DateTextOf(BirthdayShown(birthDay, targetDay, nextDay));
    } else {
        texts.Date = DateTextOf(nextDay);
    }
    return texts;
}

} // namespace exact
