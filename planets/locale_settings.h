#pragma once

#include "planets/date_text.h"

#include <array>
#include <ctime>
#include <langinfo.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace planets {

// What reading the date settings asks of the C library. The glibc implementation answers for
// one locale; tests hand in a fake.
class LocaleQueries {
public:
    virtual ~LocaleQueries() = default;
    // nl_langinfo(item) as the locale stores it, in the locale's codeset; nullopt on failure.
    virtual std::optional<std::string> LangInfo(nl_item item) const = 0;
    // The first count entries of a list item such as ALT_DIGITS, fewer where the list ends.
    virtual std::vector<std::string> LangInfoList(nl_item item, std::size_t count) const = 0;
    // strftime of format for tm, in the locale's codeset;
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

// The settings of the locale queries answers for, writing dates in format (a strftime date
// format in the locale's codeset): its pieces with their texts in UTF-8, and the locale's own
// digits where a piece asks for them. nullptr stands for the C locale.
[[nodiscard]] LocaleDateSettings DateSettingsFor(std::shared_ptr<const LocaleQueries> queries,
                                                 std::string_view format);

// The date settings of a locale: its date format D_FMT, what strftime's %x writes. A format
// that cannot be read (no codeset, longer than makes sense, no date field, a text that cannot
// be converted to UTF-8 or holds control characters, names that do) gives the C locale's
// "%m/%d/%y" in the C locale.
[[nodiscard]] LocaleDateSettings
ReadLocaleDateSettingsFrom(std::shared_ptr<const LocaleQueries> queries);

// The settings of the C library's current LC_TIME locale (so after the program's
// setlocale(LC_ALL, "")); the C locale's when that locale cannot be opened.
[[nodiscard]] LocaleDateSettings ReadLocaleDateSettings();

// The names a locale has for the months and weekdays, in UTF-8, each form once and without the
// spaces some locales pad them with; a name that cannot be converted is left out.
struct LocaleNames {
    // January to December, every form glibc keeps: full and abbreviated, nominative and
    // genitive (MON_1, ABMON_1, ALTMON_1 and _NL_ABALTMON_1 for January).
    std::array<std::vector<std::string>, 12> Months;
    // Sunday to Saturday, full and abbreviated (DAY_1, ABDAY_1 for Sunday).
    std::array<std::vector<std::string>, 7> Weekdays;
};

// The names of the locale queries answers for; none where it has no codeset.
[[nodiscard]] LocaleNames ReadLocaleNamesFrom(const std::shared_ptr<const LocaleQueries>& queries);

// The names of the C library's current LC_TIME locale.
[[nodiscard]] LocaleNames ReadLocaleNames();

// Whether text is well-formed UTF-8 without control characters (what a date text may hold).
[[nodiscard]] bool IsCleanUtf8(std::string_view text);

} // namespace planets
