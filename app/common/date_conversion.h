#pragma once

#include "planets/calendar.h"

#include <QDate>

namespace app {

// The pickers hold QDates; the chart counts days from 30 December 1899. Both directions work on
// whole days only, which is all a picker can hold.

// The day of x: its integer part, cut toward zero, so -1.25 is 29 December 1899. The time of
// day is dropped. Requires x within QDate's range (any day a picker can hold is).
[[nodiscard]] QDate dateFromDateTime(planets::SerialDate x);

// The value of d at 00:00: a whole number, 0 for 30 December 1899, negative before it.
// Requires a valid d.
[[nodiscard]] planets::SerialDate dateTimeFromDate(QDate d);

} // namespace app
