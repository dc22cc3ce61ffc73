#pragma once

#include "planets/calendar.h"

#include <array>
#include <string>

namespace planets {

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
};

// The date of x (SplitDate) written by settings.LocaleDatePattern, read left to right in runs
// of one character (case-insensitive for letters, but "Dd" is two runs):
//   d dd: day, dd with two digits; ddd dddd: short and long weekday name; ddddd: the pattern
//   itself; dddddd and longer: the long date pattern. m mm: month, mmm: short month name,
//   mmmm and longer: long month name. y yy: year modulo 100 in two digits; yyy and longer:
//   the year with at least four digits. e ee: as y yy; eee and longer: as yyyy. g runs give
//   nothing. h hh n nn s ss z zzz: hour, minute, second, millisecond; ":" gives ":".
//   "/": the separator; '...' and "...": the text inside, without the quotes (an unclosed quote
//   runs to the end); anything else: itself.
// Nested patterns go one level deep. The result is cut after 256 bytes.
std::string DateText(TDateTime x, const LocaleDateSettings& settings);

} // namespace planets
