// DateText with any date format and value, in the C locale and in a UTF-8 one: no crash, at
// most 256 bytes, and in the UTF-8 locale a text that is still UTF-8 where the format was, so
// never cut inside a character. For
// values of the calendar's range the fixed formats %d.%m.%Y and %d.%m.%y must give the exact
// model's date of the value (the millisecond rounding included), the year whole in both.
//
// Input: 8 bytes of the value, then the format.
#include "check/exact_model.h"
#include "planets/date_text.h"
#include "planets/locale_settings.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, double x, const std::string& got,
                       const std::string& expected) {
    std::fprintf(stderr, "%s: x = %a\n  got      \"%s\"\n  expected \"%s\"\n", what, x, got.c_str(),
                 expected.c_str());
    std::abort();
}

// Whether the format asks for %n or %t, which write control characters on purpose, also behind
// flags and a width ("%-5n"); "%%n" is the text "%n".
bool AsksForControls(std::string_view format) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            continue;
        }
        std::size_t j = i + 1;
        while (j < format.size() && std::strchr("_-0^#123456789EO", format[j]) != nullptr &&
               format[j] != '\0') {
            ++j;
        }
        if (j < format.size() && (format[j] == 'n' || format[j] == 't')) {
            return true;
        }
        i = j;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) {
        return 0;
    }
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    const std::string_view format(reinterpret_cast<const char*>(data) + sizeof x, size - sizeof x);
    static const std::shared_ptr<const planets::LocaleQueries> c = planets::GlibcLocaleQueries("C");
    static const std::shared_ptr<const planets::LocaleQueries> german =
        planets::GlibcLocaleQueries("de_DE.UTF-8");
    for (const auto& locale : {c, german}) {
        if (!locale) {
            continue;
        }
        const std::string text = planets::DateText(x, planets::DateSettingsFor(locale, format));
        if (text.size() > 256) {
            Fail("longer than 256 bytes", x, text, "");
        }
        const bool controls = AsksForControls(format);
        if (locale == german && !controls && planets::IsCleanUtf8(format) &&
            !planets::IsCleanUtf8(text)) {
            Fail("no longer UTF-8", x, text, std::string(format));
        }
    }

    // From 1 January 0001 to 31 December 9999 plus a day of margin either side.
    if (std::isfinite(x) && x >= -693593.0 && x < 2958467.0) {
        const long long day = exact::DayNumberOf(x);
        if (day >= -693593) {
            const exact::Date d = exact::DateOfDay(day);
            char expected[40];
            std::snprintf(expected, sizeof expected, "%02d.%02d.%04lld", d.Day, d.Month, d.Year);
            for (const char* format : {"%d.%m.%Y", "%d.%m.%y"}) {
                const std::string got = planets::DateText(x, planets::DateSettingsFor(c, format));
                if (got != expected) {
                    Fail(format, x, got, expected);
                }
            }
        }
    }
    return 0;
}
