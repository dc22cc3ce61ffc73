#include "app/date_conversion.h"

#include <cmath>

namespace {

// The Julian day of 30 December 1899, the day numbered 0 by TDateTime.
constexpr qint64 DayZeroJulianDay = 2415019;

} // namespace

QDate DateFromDateTime(planets::TDateTime x) {
    return QDate::fromJulianDay(static_cast<qint64>(std::trunc(x)) + DayZeroJulianDay);
}

planets::TDateTime DateTimeFromDate(QDate d) {
    return static_cast<planets::TDateTime>(d.toJulianDay() - DayZeroJulianDay);
}
