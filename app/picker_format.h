#pragma once

#include "planets/date_text.h"

#include <QString>

// The display format, in QDateTimeEdit's language, under which a date picker shows a date the
// way DateText writes it with settings.LocaleDatePattern, so the pickers and the chart agree.
// Day, month and weekday runs become d dd ddd dddd and M MM MMM MMMM; ddddd and dddddd+ bring in
// the short and long date patterns (one level deep, as DateText does). Every year run (y, yy,
// yyy+, and the e runs) becomes yyyy: a picker with two-digit years would have to guess the
// century of a typed year. Time fields are always midnight in a picker and become the digits
// DateText writes for 00:00:00.000; g runs give nothing. "/" gives settings.LocaleDateSeparator,
// quoted text and every other character are shown as they are, quoted where QDateTimeEdit
// would read them as fields. A pattern without a numeric day, a month or a year would leave the
// user unable to set the whole date; it gives the default pattern's format, M/d/yyyy.
QString PickerDisplayFormat(const planets::LocaleDateSettings& settings);
