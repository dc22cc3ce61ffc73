#pragma once

#include <QRect>

class QPrinter;

namespace app {

class ChartView;

// Where a printed page put its parts, in the printer's device pixels from the page's top-left
// corner (not the printable area's).
struct PrintedPage {
    QRect Heading;
    QRect Chart;
    // The printer's pixels to each of the chart's own pixels.
    double DevicePixelRatio = 0;
};

// The finest resolution a chart is printed at: finer than the eye tells apart on paper, and a
// quarter of the memory of 1200 dots per inch for the picture composed at it.
inline constexpr int FinestPrintResolution = 600;

// Prints the chart of view on one page of printer, which must not be printing yet: a heading with
// the two dates as the pickers show them, and below it the chart as wide as the page's printable
// area allows, composed for the printer's resolution (at most FinestPrintResolution, to which a
// finer printer is set), the two together centred on the page. Prints nothing and returns an
// empty page where the view has no result, the picture cannot be made or the printer refuses.
PrintedPage printChart(QPrinter& printer, ChartView& view);

} // namespace app
