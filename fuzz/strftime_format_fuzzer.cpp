// The translation of a strftime date format (as the C library's locale gives it) into the
// pattern language, for any input: no crash, a bounded pattern, a separator of at most one
// character, and a pattern that DateText renders within its limit.
#include "planets/date_text.h"
#include "planets/locale_settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view format(reinterpret_cast<const char*>(data), size);
    const planets::TranslatedDateFormat translated = planets::TranslateStrftimeDateFormat(format);
    // %F, two bytes, is the longest expansion (yyyy-mm-dd); quoting a literal adds two quotes.
    if (translated.Pattern.size() > 6 * size + 16) {
        std::fprintf(stderr, "pattern of %zu bytes from %zu\n", translated.Pattern.size(), size);
        std::abort();
    }
    // One character, which in UTF-8 takes up to four bytes.
    if (translated.Separator.size() > 4) {
        std::fprintf(stderr, "separator of %zu bytes\n", translated.Separator.size());
        std::abort();
    }
    planets::LocaleDateSettings settings;
    settings.LocaleDatePattern = translated.Pattern;
    settings.LocaleDateSeparator = translated.Separator;
    for (const double x : {-693593.0, 0.0, 41031.750361, 2958465.0}) {
        if (planets::DateText(x, settings).size() > 256) {
            std::abort();
        }
    }
    return 0;
}
