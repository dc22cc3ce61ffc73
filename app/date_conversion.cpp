/*
 * Adds or subtracts DayZeroJulianDay; the fraction is cut before the shift, so 2.75 becomes day 2.
 */
#include "app/date_conversion.h"

#include <cmath>

namespace app {

QDate DateFromDateTime(planets::SerialDate x) {
    return QDate::fromJulianDay(static_cast<qint64>(std::trunc(x)) + planets::DayZeroJulianDay);
}

planets::SerialDate DateTimeFromDate(QDate d) {
    return static_cast<planets::SerialDate>(d.toJulianDay() - planets::DayZeroJulianDay);
}

} // namespace app
