#include "planets/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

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

ScaledDecimal Scale(long double a) {
    int e = 0;
    long double s = a;
    if (a >= 10) {
        for (;;) {
            // floor(b * log10(2)) with b = floor(log2 s): a power of ten that keeps s >= 1.
            const int k = std::ilogb(s) * 1233 / 4096;
            if (k == 0) {
                break;
            }
            s /= Pow10[static_cast<std::size_t>(k)];
            e += k;
        }
    }
    const long double n = std::nearbyint(s * Pow10[Digits]);
    return {static_cast<std::uint64_t>(n), Digits - e};
}

// Adds one to a string of decimal digits, carrying leftward; returns false on a carry out.
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

// The fixed text of |x| with n decimals, halves of V rounded upward.
std::string FixedDigits(long double a, int n) {
    const ScaledDecimal v = Scale(a);
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, v.N).ptr;
    std::string digits(buf, end);
    int decimals = v.Decimals;
    if (decimals < 0) {
        digits.append(static_cast<std::size_t>(-decimals), '0');
        decimals = 0;
    }
    const auto d = static_cast<std::size_t>(decimals);
    if (digits.size() <= d) {
        digits.insert(0, d - digits.size() + 1, '0');
    }
    // digits now holds V with exactly `decimals` places and at least one integer digit.
    const auto keep = static_cast<std::size_t>(n);
    if (d > keep) {
        const bool roundUp = digits[digits.size() - d + keep] >= '5';
        digits.resize(digits.size() - (d - keep));
        if (roundUp && !Increment(digits)) {
            digits.insert(0, 1, '1');
        }
    } else {
        digits.append(keep - d, '0');
    }
    std::size_t intLength = digits.size() - keep;
    std::size_t firstDigit = 0;
    while (firstDigit + 1 < intLength && digits[firstDigit] == '0') {
        ++firstDigit;
    }
    std::string text = digits.substr(firstDigit, intLength - firstDigit);
    if (n > 0) {
        text += '.';
        text.append(digits, intLength, keep);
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
