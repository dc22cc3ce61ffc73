#pragma once

#include "planets/date_text.h"

#include <string_view>

namespace planets {

// The date settings of the C library's current LC_TIME locale (so after the program's
// setlocale(LC_ALL, "")): the short date format, month and day names and a long date format.
// A failed or empty query keeps the defaults of LocaleDateSettings.
LocaleDateSettings ReadLocaleDateSettings();

// Translates a strftime date format into the pattern language of DateText:
// %d dd, %e d, %m mm, %y yy, %Y yyyy, %b %h mmm, %B mmmm, %a ddd, %A dddd, %D mm/dd/yy,
// %F yyyy-mm-dd, %% a literal %. Literal text is copied, inside double quotes where it holds
// letters or other characters that the pattern language reads; unknown conversions are
// dropped. The separator is the first literal character between two date fields that is not
// a letter, a digit or a space. Empty input gives the defaults "m/d/yy" and "/".
struct TranslatedDateFormat {
    std::string Pattern;
    std::string Separator;
};
TranslatedDateFormat TranslateStrftimeDateFormat(std::string_view format);

} // namespace planets
