// NumberText for any double, w and n. Inside the range the program uses (and wherever the rule
// still applies: any finite value, n up to 64, w up to the widest width) the text must equal
// the exact model's, which expands the double exactly and applies the rule with emulated
// extended rounding. Everywhere the text must be short and made of the allowed characters.
//
// Input: 8 bytes of the double, then optionally 4 bytes of w and 4 of n (little-endian); with
// only the double, w = 1 and n = 2 as in the chart.
#include "check/exact_model.h"
#include "planets/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The longest text: 309 integer digits, a sign, a point and 17 decimals, or the widest padding.
constexpr std::size_t MaxLength = 330 + planets::MaxNumberTextWidth;

[[noreturn]] void Fail(const char* what, double x, int w, int n, const std::string& got,
                       const std::string& expected) {
    std::fprintf(stderr,
                 "%s: x = %a (%.17g), w = %d, n = %d\n  got      \"%s\"\n  expected \"%s\"\n", what,
                 x, x, w, n, got.c_str(), expected.c_str());
    std::abort();
}

bool OnlyAllowedCharacters(std::string_view text) {
    return text.find_first_not_of(" -0123456789,") == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) {
        return 0;
    }
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    std::int32_t w = 1;
    std::int32_t n = 2;
    if (size >= 16) {
        std::memcpy(&w, data + 8, sizeof w);
        std::memcpy(&n, data + 12, sizeof n);
    }

    const std::string text = planets::NumberText(x, w, n);
    if (text.size() > MaxLength) {
        Fail("text too long", x, w, n, text, "");
    }
    const std::string_view body =
        std::string_view(text).substr(std::min(text.find_first_not_of(' '), text.size()));
    if (!std::isfinite(x)) {
        const std::string_view fixed = std::isnan(x) ? "NaN" : std::signbit(x) ? "-Inf" : "Inf";
        if (body != fixed) {
            Fail("non-finite value", x, w, n, text, std::string(fixed));
        }
        return 0;
    }
    if (!OnlyAllowedCharacters(text) || body.empty() || body.find(' ') != std::string_view::npos ||
        std::count(text.begin(), text.end(), ',') > 1) {
        Fail("malformed text", x, w, n, text, "");
    }
    if (n <= 64) {
        const int width = std::clamp(w, 0, planets::MaxNumberTextWidth);
        const std::string expected = exact::NumberText(x, width, std::max(n, 0));
        if (text != expected) {
            Fail("differs from the exact model", x, w, n, text, expected);
        }
    }
    return 0;
}
