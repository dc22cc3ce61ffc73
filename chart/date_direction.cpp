#include "chart/chart.h"

#include "planets/locale_settings.h"

#include <string>

namespace chart {

Qt::LayoutDirection DateDirection(const planets::LocaleDateSettings& settings) {
    // The month names are the words every locale has; a date of digits alone has no direction
    // of its own, but in a right-to-left text it is still laid out right to left.
    const std::string month = planets::DateText(planets::MakeDate(2026, 1, 1),
                                                planets::DateSettingsFor(settings.Locale, "%B"));
    return QString::fromUtf8(month.data(), static_cast<qsizetype>(month.size())).isRightToLeft()
               ? Qt::RightToLeft
               : Qt::LeftToRight;
}

} // namespace chart
