#pragma once

#include "planets/calendar.h"
#include "planets/date_format.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace planets {

class LocaleQueries;

// How a locale writes dates: the pieces of its date format, and the locale that writes them
// (its names, era years and own digits come from the C library as they are).
struct LocaleDateSettings {
    std::vector<DatePiece> Pieces;
    std::shared_ptr<const LocaleQueries> Locale;
    // The codeset the locale's strftime writes in.
    std::string Codeset = "ANSI_X3.4-1968";
    // The locale's own digits 0 to 9 (UTF-8) where they are positional (10 is the digits of 1
    // and 0 side by side); all empty otherwise. The pickers show these where they can.
    std::array<std::string, 10> AltDigits{};
};

// The date of x (SplitDate) as settings.Locale's strftime writes settings.Pieces, in UTF-8 and
// cut after 256 bytes without splitting a character. A year in the locale's own digits
// (OwnDigitsYear), which strftime cannot write, is written here: at least four of
// settings.AltDigits, or ASCII digits where the locale has no positional digits of its own. Empty
// for a day before 1 January 0001, without a locale, or where the locale's text cannot be
// converted.
[[nodiscard]] std::string DateText(SerialDate x, const LocaleDateSettings& settings);

// How many years the era year that settings write (%Ey or %EY in the pieces) counts ahead of
// the Gregorian year, where that is one number from firstYear to lastYear: 543 for the Buddhist
// era of th_TH and lo_LA (2569 for 2026). nullopt where the pieces write no era year, where the
// locale's era years are not that far ahead throughout (an era that begins within the years, or
// counts backwards), or where the locale writes them in other than ASCII digits.
[[nodiscard]] std::optional<int> EraYearsAhead(const LocaleDateSettings& settings, int firstYear,
                                               int lastYear);

} // namespace planets
