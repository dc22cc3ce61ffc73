#include "planets/number_text.h"

#include "planets/extended.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace planets {
namespace {

// The extended values nearest to 10^0 .. 10^308 (exact up to 10^27), rounded by the compiler
// from their literals. Scaling a finite double never asks for a higher power.
constexpr std::array<long double, 309> Pow10 = {
    1e0L,   1e1L,   1e2L,   1e3L,   1e4L,   1e5L,   1e6L,   1e7L,   1e8L,   1e9L,   1e10L,  1e11L,
    1e12L,  1e13L,  1e14L,  1e15L,  1e16L,  1e17L,  1e18L,  1e19L,  1e20L,  1e21L,  1e22L,  1e23L,
    1e24L,  1e25L,  1e26L,  1e27L,  1e28L,  1e29L,  1e30L,  1e31L,  1e32L,  1e33L,  1e34L,  1e35L,
    1e36L,  1e37L,  1e38L,  1e39L,  1e40L,  1e41L,  1e42L,  1e43L,  1e44L,  1e45L,  1e46L,  1e47L,
    1e48L,  1e49L,  1e50L,  1e51L,  1e52L,  1e53L,  1e54L,  1e55L,  1e56L,  1e57L,  1e58L,  1e59L,
    1e60L,  1e61L,  1e62L,  1e63L,  1e64L,  1e65L,  1e66L,  1e67L,  1e68L,  1e69L,  1e70L,  1e71L,
    1e72L,  1e73L,  1e74L,  1e75L,  1e76L,  1e77L,  1e78L,  1e79L,  1e80L,  1e81L,  1e82L,  1e83L,
    1e84L,  1e85L,  1e86L,  1e87L,  1e88L,  1e89L,  1e90L,  1e91L,  1e92L,  1e93L,  1e94L,  1e95L,
    1e96L,  1e97L,  1e98L,  1e99L,  1e100L, 1e101L, 1e102L, 1e103L, 1e104L, 1e105L, 1e106L, 1e107L,
    1e108L, 1e109L, 1e110L, 1e111L, 1e112L, 1e113L, 1e114L, 1e115L, 1e116L, 1e117L, 1e118L, 1e119L,
    1e120L, 1e121L, 1e122L, 1e123L, 1e124L, 1e125L, 1e126L, 1e127L, 1e128L, 1e129L, 1e130L, 1e131L,
    1e132L, 1e133L, 1e134L, 1e135L, 1e136L, 1e137L, 1e138L, 1e139L, 1e140L, 1e141L, 1e142L, 1e143L,
    1e144L, 1e145L, 1e146L, 1e147L, 1e148L, 1e149L, 1e150L, 1e151L, 1e152L, 1e153L, 1e154L, 1e155L,
    1e156L, 1e157L, 1e158L, 1e159L, 1e160L, 1e161L, 1e162L, 1e163L, 1e164L, 1e165L, 1e166L, 1e167L,
    1e168L, 1e169L, 1e170L, 1e171L, 1e172L, 1e173L, 1e174L, 1e175L, 1e176L, 1e177L, 1e178L, 1e179L,
    1e180L, 1e181L, 1e182L, 1e183L, 1e184L, 1e185L, 1e186L, 1e187L, 1e188L, 1e189L, 1e190L, 1e191L,
    1e192L, 1e193L, 1e194L, 1e195L, 1e196L, 1e197L, 1e198L, 1e199L, 1e200L, 1e201L, 1e202L, 1e203L,
    1e204L, 1e205L, 1e206L, 1e207L, 1e208L, 1e209L, 1e210L, 1e211L, 1e212L, 1e213L, 1e214L, 1e215L,
    1e216L, 1e217L, 1e218L, 1e219L, 1e220L, 1e221L, 1e222L, 1e223L, 1e224L, 1e225L, 1e226L, 1e227L,
    1e228L, 1e229L, 1e230L, 1e231L, 1e232L, 1e233L, 1e234L, 1e235L, 1e236L, 1e237L, 1e238L, 1e239L,
    1e240L, 1e241L, 1e242L, 1e243L, 1e244L, 1e245L, 1e246L, 1e247L, 1e248L, 1e249L, 1e250L, 1e251L,
    1e252L, 1e253L, 1e254L, 1e255L, 1e256L, 1e257L, 1e258L, 1e259L, 1e260L, 1e261L, 1e262L, 1e263L,
    1e264L, 1e265L, 1e266L, 1e267L, 1e268L, 1e269L, 1e270L, 1e271L, 1e272L, 1e273L, 1e274L, 1e275L,
    1e276L, 1e277L, 1e278L, 1e279L, 1e280L, 1e281L, 1e282L, 1e283L, 1e284L, 1e285L, 1e286L, 1e287L,
    1e288L, 1e289L, 1e290L, 1e291L, 1e292L, 1e293L, 1e294L, 1e295L, 1e296L, 1e297L, 1e298L, 1e299L,
    1e300L, 1e301L, 1e302L, 1e303L, 1e304L, 1e305L, 1e306L, 1e307L, 1e308L,
};

// Significant decimals of V.
constexpr int Digits = 17;

// The decimal V = N * 10^-Decimals that the displayed digits are taken from.
struct ScaledDecimal {
    std::uint64_t N;
    int Decimals;
};

// floor(log2 s) of a normal positive extended value, read from its 15-bit exponent field (bytes
// 8 and 9 of the x87 format, little-endian): the library's ilogbl would take a fifth of the
// time of a whole number text.
int BinaryExponent(long double s) {
    const auto bytes = std::bit_cast<std::array<unsigned char, sizeof(long double)>>(s);
    return ((bytes[9] & 0x7F) << 8 | bytes[8]) - 16383;
}

// a is scaled by powers of ten (each division rounded to extended) until 1 <= s < 16, then
// s * 10^17 is rounded to a whole number. For a finite a the loop runs at most three times and
// k stays below 309.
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

// Appends the fixed text of a with n decimals (0 <= n <= 17), halves of V rounded upward,
// "." as the point: at most 309 integer digits, so the text stays below 330 characters.
void AppendFixedDigits(std::string& text, long double a, int n) {
    const ScaledDecimal v = Scale(a);
    char digits[20];
    const std::size_t count =
        static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, v.N).ptr - digits);
    // V's digits, with zeros behind for a negative number of decimals and zeros in front so
    // that at least one integer digit comes before the decimals.
    std::string fixed;
    const std::size_t decimals = static_cast<std::size_t>(std::max(v.Decimals, 0));
    fixed.reserve(count + decimals + 4 + static_cast<std::size_t>(std::max(-v.Decimals, 0)));
    if (count <= decimals) {
        fixed.append(decimals + 1 - count, '0');
    }
    fixed.append(digits, count);
    if (v.Decimals < 0) {
        fixed.append(static_cast<std::size_t>(-v.Decimals), '0');
    }
    const auto wanted = static_cast<std::size_t>(n);
    if (decimals > wanted) {
        const bool roundUp = fixed[fixed.size() - decimals + wanted] >= '5';
        fixed.resize(fixed.size() - (decimals - wanted));
        if (roundUp) {
            // 9s carry on: 9.996 becomes 10.00.
            std::size_t i = fixed.size();
            while (i > 0 && fixed[i - 1] == '9') {
                fixed[--i] = '0';
            }
            if (i == 0) {
                fixed.insert(fixed.begin(), '1');
            } else {
                ++fixed[i - 1];
            }
        }
    } else {
        fixed.append(wanted - decimals, '0');
    }
    const std::size_t integerDigits = fixed.size() - wanted;
    const std::size_t firstSignificant = std::min(fixed.find_first_not_of('0'), integerDigits - 1);
    text.append(fixed, firstSignificant, integerDigits - firstSignificant);
    if (n > 0) {
        text += '.';
        text.append(fixed, integerDigits, wanted);
    }
}

// V never has more decimals than this, so any further decimals of the fixed text are zeros.
constexpr int MaxSignificantDecimals = Digits;

std::string_view NonFiniteText(double x) {
    if (std::isnan(x)) {
        return "NaN";
    }
    return std::signbit(x) ? "-Inf" : "Inf";
}

} // namespace

std::string NumberText(double x, int w, int n, char decimalSeparator) {
    const int width = std::clamp(w, 0, MaxNumberTextWidth);
    const int decimals = std::max(n, 0);
    std::string text;
    if (!std::isfinite(x)) {
        const std::string_view fixed = NonFiniteText(x);
        if (static_cast<int>(fixed.size()) < width) {
            text.append(static_cast<std::size_t>(width) - fixed.size(), ' ');
        }
        text += fixed;
        return text;
    }

    // Decimals beyond V's own are zeros that step 2 removes again; they count only towards
    // the padding, which is worked out for the full fixed text without writing them.
    const int written = std::min(decimals, MaxSignificantDecimals);
    const int unwritten = decimals - written;
    std::string fixed;
    if (std::signbit(x)) {
        fixed += '-';
    }
    AppendFixedDigits(fixed, std::fabs(static_cast<long double>(x)), written);
    const long long fullLength = static_cast<long long>(fixed.size()) + unwritten;
    if (fullLength < width) {
        text.append(static_cast<std::size_t>(width - fullLength), ' ');
    }
    text += fixed;

    if (decimals > 0) {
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
        text[point] = decimalSeparator;
    }
    return text;
}

} // namespace planets
