/*
 * Shifts between day counts and Julian days by one constant; -0.5 and 0.5 both truncate to day 0.
 */
#include "app/common/date_conversion.h"

#include <cmath>

namespace app {

QDate dateFromDateTime(planets::SerialDate x) {
    return QDate::fromJulianDay(static_cast<qint64>(std::trunc(x)) + planets::DayZeroJulianDay);
}

planets::SerialDate dateTimeFromDate(QDate d) {
    return static_cast<planets::SerialDate>(d.toJulianDay() - planets::DayZeroJulianDay);
}

} // namespace app
