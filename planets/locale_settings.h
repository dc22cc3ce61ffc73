#pragma once

#include "planets/date_text.h"

#include <ctime>
#include <langinfo.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace planets {

// What reading the date settings asks of the C library. The glibc implementation answers for
// one locale; tests hand in a fake.
class LocaleQueries {
public:
    virtual ~LocaleQueries() = default;
    // nl_langinfo(item) as the locale stores it, in the locale's codeset; nullopt on failure.
    virtual std::optional<std::string> LangInfo(nl_item item) const = 0;
    // strftime of format (one conversion such as "%Ey") for tm, in the locale's codeset;
    // nullopt on failure.
    virtual std::optional<std::string> Strftime(std::string_view format,
                                                const std::tm& tm) const = 0;
    // text converted from the named codeset to UTF-8; nullopt when it cannot be converted.
    virtual std::optional<std::string> ToUtf8(std::string_view text,
                                              std::string_view codeset) const = 0;
};

// The queries for the named locale ("" is the one the environment selects, as for
// setlocale), independent of the process's current locale; nullptr when glibc has no such
// locale.
[[nodiscard]] std::shared_ptr<const LocaleQueries> GlibcLocaleQueries(const char* name);

// The date settings of a locale: its date format D_FMT (what strftime's %x writes) translated
// by TranslateStrftimeDateFormat, its month and day names, and a renderer for the era and
// alternative-digit fields that stays bound to the same locale. Every text is converted from
// the locale's codeset to UTF-8. A query that fails, or whose text cannot be converted, is
// longer than makes sense or holds control characters, keeps the defaults of
// LocaleDateSettings (the names as a whole group of 12 or 7).
[[nodiscard]] LocaleDateSettings
ReadLocaleDateSettingsFrom(std::shared_ptr<const LocaleQueries> queries);

// The settings of the C library's current LC_TIME locale (so after the program's
// setlocale(LC_ALL, "")); the defaults when that locale cannot be opened.
[[nodiscard]] LocaleDateSettings ReadLocaleDateSettings();

// Translates a strftime date format into the pattern language of DateText:
// %d dd, %-d %e %_d d, %m mm, %-m %_m m, %y yy, %Y yyyy, %b %h mmm, %B mmmm, %a ddd, %A dddd,
// %D mm/dd/yy, %F yyyy-mm-dd, %% a literal %, %n and %t a newline and a tab. The era
// conversions %Ey %EC %EY and the alternative-digit ones %Od %Oe %Om %Oy %OC become Library
// tokens (date_pattern.h) for the locale to render; any other E or O conversion is read
// without its modifier. Literal text is copied, quoted where the pattern language would read
// it; unknown conversions are dropped. The separator is the first literal character between
// two date fields that is not a letter, a digit or a space, "/" when there is none; when it
// is "/", literal slashes become the separator. Input without a date field gives the
// defaults "m/d/yy" and "/".
struct TranslatedDateFormat {
    std::string Pattern;
    std::string Separator;
};
[[nodiscard]] TranslatedDateFormat TranslateStrftimeDateFormat(std::string_view format);

// Whether text is well-formed UTF-8 without control characters (what a date text may hold).
[[nodiscard]] bool IsCleanUtf8(std::string_view text);

} // namespace planets
