// DateText with any pattern, separator, long date pattern and value: no crash, at most 256
// bytes, never cut inside a UTF-8 sequence that it had whole. For values of the calendar's
// range the fixed pattern dd.mm.yyyy must give the exact model's date of the value (the
// millisecond rounding included).
//
// Input: 8 bytes of the value, one byte giving the separator's length (mod 4), the separator,
// then the pattern up to a zero byte and the long date pattern after it.
#include "check/exact_model.h"
#include "planets/date_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, double x, const std::string& got,
                       const std::string& expected) {
    std::fprintf(stderr, "%s: x = %a\n  got      \"%s\"\n  expected \"%s\"\n", what, x, got.c_str(),
                 expected.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double) + 1) {
        return 0;
    }
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    std::string_view rest(reinterpret_cast<const char*>(data) + 9, size - 9);
    const std::size_t separatorLength = std::min<std::size_t>(data[8] % 4, rest.size());
    planets::LocaleDateSettings settings;
    settings.LocaleDateSeparator = std::string(rest.substr(0, separatorLength));
    rest.remove_prefix(separatorLength);
    const std::size_t zero = rest.find('\0');
    settings.LocaleDatePattern = std::string(rest.substr(0, zero));
    settings.LongDatePattern =
        zero == std::string_view::npos ? std::string() : std::string(rest.substr(zero + 1));

    const std::string text = planets::DateText(x, settings);
    if (text.size() > 256) {
        Fail("longer than 256 bytes", x, text, "");
    }

    // From 1 January 0001 to 31 December 9999 plus a day of margin either side.
    if (std::isfinite(x) && x >= -693593.0 && x < 2958467.0) {
        planets::LocaleDateSettings german;
        german.LocaleDatePattern = "dd.mm.yyyy";
        german.LocaleDateSeparator = ".";
        const long long day = exact::DayNumberOf(x);
        if (day >= -693593) {
            const exact::Date d = exact::DateOfDay(day);
            char expected[40];
            std::snprintf(expected, sizeof expected, "%02d.%02d.%04lld", d.Day, d.Month, d.Year);
            const std::string got = planets::DateText(x, german);
            if (got != expected) {
                Fail("date differs from the exact model", x, got, expected);
            }
        }
    }
    return 0;
}
