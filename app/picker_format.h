#pragma once

#include "planets/date_text.h"

#include <QLocale>
#include <QString>

namespace app {

// The display format, in QDateTimeEdit's language, under which a date picker shows a date the
// way the chart writes it with settings.LocaleDatePattern, so that the pickers and the chart
// agree, as far as a picker that is typed with digits alone can follow:
// - A pattern of numeric fields only (d dd m mm, any year run, %Od %Oe %Om %Oy and %OC%Oy as a
//   year; ddddd and dddddd+ bring in the short and long patterns one level deep) is shown as
//   it is, with d dd M MM and the year always as yyyy: a picker with two-digit years would
//   have to guess the century of a typed year. "/" gives settings.LocaleDateSeparator, time
//   fields the digits of midnight, other text is shown as it is.
// - A pattern with a name (weekday, month name), an era field or a century on its own cannot
//   be typed with digits, and Qt has no era calendars and spells names its own way: the picker
//   shows the day, month and four-digit Gregorian year as numbers (dd MM yyyy) in the order of
//   the pattern, joined by its separator where that is ".", "/" or "-", otherwise by "/".
// - A pattern without a day, a month or a year gives M/d/yyyy.
[[nodiscard]] QString PickerDisplayFormat(const planets::LocaleDateSettings& settings);

// The locale a picker uses for its digits (its format holds no names): one of the user's
// language whose digits are the chart's: the locale's own digits where the chart writes them
// (settings.AltDigits, when the pattern uses them) and Qt knows them, otherwise ASCII digits.
// The first such locale of the user's language, else the C locale.
[[nodiscard]] QLocale PickerLocale(const planets::LocaleDateSettings& settings,
                                   const QLocale& user);

} // namespace app
