#pragma once

#include "planets/calendar.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace planets {

// Writes one C-library field of a date (a Library token of the pattern, see date_pattern.h:
// modifier 'E' or 'O' and the strftime conversion letter) as the user's locale writes it, in
// UTF-8. weekDay is 0 = Sunday .. 6 = Saturday.
// nullopt when the locale cannot write it; the field then falls back as without a renderer.
using LibraryFieldRenderer = std::function<std::optional<std::string>(
    const CivilDate& date, int weekDay, char modifier, char conversion)>;

// The user's date format in the pattern language of DateText.
struct LocaleDateSettings {
    std::string LocaleDatePattern = "m/d/yy";
    std::string LocaleDateSeparator = "/"; // one character, or empty for none
    // The runs dddddd, ddd, dddd, mmm and mmmm refer to these.
    std::string LongDatePattern = "dddd, mmmm d, yyyy";
    std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> LongMonthNames{"January",   "February", "March",    "April",
                                               "May",       "June",     "July",     "August",
                                               "September", "October",  "November", "December"};
    std::array<std::string, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    // Renders the Library tokens (era years and names, the locale's own digits). Without one
    // they are written in the Gregorian calendar with ASCII digits: %Ey and %EY as yyyy, %EC
    // as nothing, %Od %Oe %Om %Oy as dd d mm yy, %OC as the two-digit century.
    LibraryFieldRenderer RenderLibraryField{};
    // The locale's own digits 0 to 9 (UTF-8) when its alternative digits begin with them;
    // all empty otherwise. The pickers show these where they can.
    std::array<std::string, 10> AltDigits{};
};

// The date of x (SplitDate) written by settings.LocaleDatePattern, read left to right in runs
// of one character (case-insensitive for letters, but "Dd" is two runs):
//   d dd: day, dd with two digits; ddd dddd: short and long weekday name; ddddd: the pattern
//   itself; dddddd and longer: the long date pattern. m mm: month, mmm: short month name,
//   mmmm and longer: long month name. y yy: year modulo 100 in two digits; yyy and longer:
//   the year with at least four digits. e ee: as y yy; eee and longer: as yyyy. g runs give
//   nothing. h hh n nn s ss z zzz: hour, minute, second, millisecond; ":" gives ":".
//   "/": the separator; '...' and "...": the text inside, without the quotes (an unclosed quote
//   runs to the end); %Ey %EC %EY %Od %Oe %Om %Oy %OC: settings.RenderLibraryField;
//   anything else: itself.
// Nested patterns go one level deep. The result is cut after 256 bytes.
[[nodiscard]] std::string DateText(SerialDate x, const LocaleDateSettings& settings);

} // namespace planets
