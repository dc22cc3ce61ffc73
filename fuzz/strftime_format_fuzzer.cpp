// The pieces of a strftime date format (as the C library's locale gives it), for any input: no
// crash, a format of bounded length that reads back into the same pieces, no year but an era's
// written with fewer than four digits, and a date text within its limit.
#include "planets/date_format.h"
#include "planets/date_text.h"
#include "planets/locale_settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view format(reinterpret_cast<const char*>(data), size);
    const std::vector<planets::DatePiece> pieces = planets::ReadDateFormat(format);
    const std::string written = planets::FormatOf(pieces);
    // %D and %F, two bytes each, are the longest expansions (%m/%d/%04Y, %04Y-%m-%d).
    if (written.size() > 5 * size) {
        std::fprintf(stderr, "format of %zu bytes from %zu\n", written.size(), size);
        std::abort();
    }
    if (planets::ReadDateFormat(written) != pieces) {
        std::fprintf(stderr, "\"%s\" does not read back into its pieces\n", written.c_str());
        std::abort();
    }
    for (const planets::DatePiece& piece : pieces) {
        // A year's own conversion is %Y (padded to four digits unless flags say otherwise) or
        // the whole year in the locale's digits; %y, a year of the century, is gone.
        if (piece.Type == planets::DatePiece::Kind::Year && !piece.EraYear &&
            piece.Format.back() != 'Y') {
            std::fprintf(stderr, "year written as \"%s\"\n", piece.Format.c_str());
            std::abort();
        }
    }
    const planets::LocaleDateSettings settings = planets::DateSettingsFor(nullptr, format);
    for (const double x : {-693593.0, 0.0, 41031.750361, 2958465.0}) {
        if (planets::DateText(x, settings).size() > 256) {
            std::abort();
        }
    }
    return 0;
}
