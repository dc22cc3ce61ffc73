#pragma once

#include "app/dateentry/typed_date.h"
#include "planets/date_text.h"

#include <QLocale>

#include <vector>

namespace app {

// The fields and texts of a date picker, in display order, read from the chart's pieces of the
// locale's date format so that the pickers and the chart agree, as far as a picker that is
// typed with digits alone can follow:
// - A format of numeric fields only (day, month, any year, in ASCII or the locale's digits; a
//   century right before a two-digit year is the year) is shown as it is, with d dd M MM and
//   the year always as yyyy: a picker with two-digit years would have to guess the century of a
//   typed year. Its texts are shown as they are.
// - A year of the locale's era (%Ey, as th_TH and lo_LA write the Buddhist era) is shown as the
//   chart writes it, yyyy with FormatPiece::YearsAhead, where the era's years are one number
//   ahead of the Gregorian years over the pickers' range (planets::EraYearsAhead); otherwise the
//   year is the Gregorian one, as for the formats below.
// - A format with a name (weekday, month name), an era's name or a century on its own cannot be
//   typed with digits, and Qt spells names its own way: the picker shows the day, month and
//   four-digit year as numbers (dd MM yyyy) in the order of the format, joined by its separator
//   where that is "." or "-", otherwise by "/". The separator is the first character of the text
//   between two fields (neither a weekday) that is no ASCII letter, digit or space.
// - A format without a day, a month or a year gives M/d/yyyy.
[[nodiscard]] std::vector<FormatPiece> pickerPieces(const planets::LocaleDateSettings& settings);

// Whether pieces show the year of an era (2569 for 2026 in the Buddhist era) rather than the
// Gregorian year, as a hint of the form may want to say.
[[nodiscard]] bool showsEraYear(const std::vector<FormatPiece>& pieces);

// The locale a picker uses for its digits (its format holds no names): one of the user's
// language whose digits are the chart's: the locale's own digits where the chart writes them
// (settings.AltDigits, when a piece uses them) and Qt knows them, otherwise ASCII digits.
// The first such locale of the user's language, else the C locale.
[[nodiscard]] QLocale pickerLocale(const planets::LocaleDateSettings& settings,
                                   const QLocale& user);

} // namespace app
