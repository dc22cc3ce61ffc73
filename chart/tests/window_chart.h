#pragma once

#include "chart/chart.h"

#include <QSize>

namespace chart_test {

// The paint surface at the window's fixed size: the 956 x 649 client area less its 54-pixel bar.
inline constexpr QSize WindowChartSize(956, 595);

// The inputs of a chart as the window draws it, for the two dates: at 96 pixels per inch and one
// device pixel per pixel unless the caller changes them.
inline chart::ChartInputs WindowChart(planets::SerialDate birth, planets::SerialDate target,
                                      const QImage& sheet,
                                      const planets::LocaleDateSettings& dates) {
    return chart::ChartInputs(birth, target, WindowChartSize, sheet, dates);
}

} // namespace chart_test
