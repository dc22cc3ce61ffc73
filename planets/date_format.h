#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace planets {

// One piece of a locale's date format (its D_FMT, what strftime's %x writes): a field of the
// date or the text between fields. The chart writes the pieces with strftime; the pickers and
// the typing rules read the same pieces for their fields and the locale's words between them.
struct DatePiece {
    enum class Kind {
        Text,
        Day,
        Month,
        Year,
        Century, // the first two digits of the year on their own (%C)
        Weekday,
        EraName, // the name of the locale's era (%EC)
    };
    Kind Type = Kind::Text;
    // What strftime is given for this piece: the conversion as the locale writes it ("%d",
    // "%-m", "%Oy"), or the text with "%" doubled, in the locale's codeset.
    std::string Format;
    // Text: the text in UTF-8.
    std::string Text;
    bool Name = false;      // a month or weekday written as a word
    bool TwoDigits = false; // day and month with a leading zero
    bool AltDigits = false; // in the locale's own digits (%O)
    bool EraYear = false;   // a year counted in the locale's era (%E)

    friend bool operator==(const DatePiece&, const DatePiece&) = default;
};

// The Format of a year written whole in the locale's own digits, for which strftime has no
// conversion (glibc writes %OY as it stands): DateText writes it.
inline constexpr std::string_view OwnDigitsYear = "%OY";

// The pieces of a strftime date format, left to right. A conversion keeps its flags and
// modifier as written, except that
// - %e loses the blank it pads single-digit days with;
// - every year but an era's has at least four digits: %Y and %y (with any flags), and a
//   century followed by its year (%C%y), are %04Y; %Oy, %OY and %OC%Oy are the whole year in
//   the locale's own digits (OwnDigitsYear);
// %D and %F are read as the fields they stand for; %n, %t and %% are text; conversions that are
// no part of a date (times, time zones) and a "%" at the very end are left out. Neighbouring
// texts are one piece; Text is the raw text until the caller converts it.
[[nodiscard]] std::vector<DatePiece> ReadDateFormat(std::string_view format);

// The strftime format of the pieces.
[[nodiscard]] std::string FormatOf(const std::vector<DatePiece>& pieces);

} // namespace planets
