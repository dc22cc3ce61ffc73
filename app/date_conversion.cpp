#include "app/date_conversion.h"

#include <cmath>

namespace app {

QDate DateFromDateTime(planets::TDateTime x) {
    return QDate::fromJulianDay(static_cast<qint64>(std::trunc(x)) + planets::DayZeroJulianDay);
}

planets::TDateTime DateTimeFromDate(QDate d) {
    return static_cast<planets::TDateTime>(d.toJulianDay() - planets::DayZeroJulianDay);
}

} // namespace app
