#include "planets/number_text.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64, "the scaling reads the x87 extended exponent field");

namespace planets {
namespace {

// Each entry is the extended value nearest to its power of ten; up to 10^27 they are exact.
constexpr std::array<long double, 40> Pow10 = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L,
    1e30L, 1e31L, 1e32L, 1e33L, 1e34L, 1e35L, 1e36L, 1e37L, 1e38L, 1e39L};

constexpr int Digits = 17;

// a as N * 10^-decimals: a is scaled by powers of ten (each division rounded to extended)
// until 1 <= s < 16, then s * 10^17 is rounded to a whole number. The decimal value V that
// this denotes, not the binary a, is what gets rounded for display.
struct ScaledDecimal {
    std::uint64_t N;
    int Decimals;
};

// floor(log2 s) of a normal positive extended value, read from its exponent field; the libm
// call costs more than the rest of the scaling.
int BinaryExponent(long double s) {
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&s) + 8,
                sizeof signAndExponent);
    return (signAndExponent & 0x7FFF) - 16383;
}

ScaledDecimal Scale(long double a) {
    int e = 0;
    long double s = a;
    if (a >= 10) {
        for (;;) {
            // floor(b * log10(2)) with b = floor(log2 s): a power of ten that keeps s >= 1.
            const int k = BinaryExponent(s) * 1233 / 4096;
            if (k == 0) {
                break;
            }
            s /= Pow10[static_cast<std::size_t>(k)];
            e += k;
        }
    }
    // s < 16, so N < 1.6 * 10^18 fits; llrint rounds to nearest with ties to even.
    return {static_cast<std::uint64_t>(std::llrint(s * Pow10[Digits])), Digits - e};
}

// The fixed text of |x| with n decimals, halves of V rounded upward. Works in a stack buffer:
// the chart formats 16 numbers per drawing and this keeps each to one allocation at most.
std::string FixedDigits(long double a, int n) {
    const ScaledDecimal v = Scale(a);
    // Room in front for up to 17 leading zeros and a carry digit; behind for N's 19 digits,
    // up to 19 zeros of scale (|x| < 10^36) and up to 17 decimals.
    char buf[96];
    char* const first = buf + 20;
    char* last = std::to_chars(first, buf + sizeof buf, v.N).ptr;
    int decimals = v.Decimals;
    if (decimals < 0) {
        std::fill(last, last - decimals, '0');
        last -= decimals;
        decimals = 0;
    }
    // Leading zeros so that V has at least one integer digit.
    char* begin = first;
    while (last - begin <= decimals) {
        *--begin = '0';
    }
    if (decimals > n) {
        const bool roundUp = *(last - decimals + n) >= '5';
        last -= decimals - n;
        if (roundUp) {
            char* p = last;
            while (p != begin && *(p - 1) == '9') {
                *--p = '0';
            }
            if (p == begin) {
                *--begin = '1';
            } else {
                ++*(p - 1);
            }
        }
    } else {
        std::fill(last, last + (n - decimals), '0');
        last += n - decimals;
    }
    char* const point = last - n;
    while (begin + 1 < point && *begin == '0') {
        ++begin;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(last - begin) + 3);
    text.append(begin, static_cast<std::size_t>(point - begin));
    if (n > 0) {
        text += '.';
        text.append(point, static_cast<std::size_t>(last - point));
    }
    return text;
}

} // namespace

std::string NumberText(double x, int w, int n) {
    const long double a = std::fabs(static_cast<long double>(x));
    std::string text = FixedDigits(a, n);
    if (std::signbit(x)) {
        text.insert(0, 1, '-');
    }
    if (static_cast<int>(text.size()) < w) {
        text.insert(0, static_cast<std::size_t>(w) - text.size(), ' ');
    }
    if (n > 0) {
        while (text.size() > 1 && text.back() == '0') {
            text.pop_back();
        }
        if (text.size() > 1 && text.back() == '.') {
            text.pop_back();
        }
    }
    if (text == "-0") {
        text = "0";
    }
    if (const auto point = text.find('.'); point != std::string::npos) {
        text[point] = ',';
    }
    return text;
}

} // namespace planets
