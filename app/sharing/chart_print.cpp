#include "app/sharing/chart_print.h"

#include "app/chartview/chart_view.h"
#include "chart/chart.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The heading's size in points, as the chart's own texts, and the gap below it in its lines.
constexpr int HeadingPoints = 14;
constexpr double GapLines = 1;
// The least margin around the chart, wider than most printers' own, so that the page keeps a
// white border a hand can hold it by.
constexpr double LeastMarginMillimetres = 15;
constexpr double MillimetresPerInch = 25.4;

} // namespace

PrintedPage printChart(QPrinter& printer, ChartView& view) {
    if (view.result().isEmpty()) {
        return {};
    }
    if (printer.resolution() > FinestPrintResolution) {
        printer.setResolution(FinestPrintResolution);
    }
    const int resolution = printer.resolution();
    const QRect page = printer.pageLayout().fullRectPixels(resolution);
    const QRect printable = printer.pageLayout().paintRectPixels(resolution);
    // The widest margins on either side, so that what fits between them is centred on the page
    // and still inside the printable area whatever the printer's margins are.
    const int least =
        static_cast<int>(std::lround(LeastMarginMillimetres * resolution / MillimetresPerInch));
    const int marginX =
        std::max({least, printable.left() - page.left(), page.right() - printable.right()});
    const int marginY =
        std::max({least, printable.top() - page.top(), page.bottom() - printable.bottom()});
    const QRect area = page.adjusted(marginX, marginY, -marginX, -marginY);

    const ChartResult::Dates& dates = view.result().inputs().Chosen;
    //: Heading of the printed chart: %1 is the birth date, %2 the target date, as the date fields
    //: show them.
    const QString heading =
        QCoreApplication::translate("app::ChartSharing", "Geburtsdatum: %1    Zieldatum: %2")
            .arg(dates.BirthShown.trimmed(), dates.TargetShown.trimmed());
    QFont font(chart::FontFamily());
    font.setPointSize(HeadingPoints);
    const QFontMetrics metrics(font, &printer);
    const int headingHeight = metrics.height();
    const int gap = static_cast<int>(std::lround(GapLines * headingHeight));

    // The chart's own size in logical pixels, scaled to fill the area's width or height.
    const QSize logical = view.size();
    const double ratio =
        std::min(static_cast<double>(area.width()) / logical.width(),
                 static_cast<double>(area.height() - headingHeight - gap) / logical.height());
    QImage picture = view.picture(ratio);
    if (picture.isNull()) {
        return {};
    }
    // Drawn one to one onto the printer's pixels: the picture is at the printer's resolution.
    picture.setDevicePixelRatio(1);
    const int blockHeight = headingHeight + gap + picture.height();
    PrintedPage printed;
    printed.DevicePixelRatio = ratio;
    printed.Chart =
        QRect(QPoint(page.left() + (page.width() - picture.width()) / 2,
                     page.top() + (page.height() - blockHeight) / 2 + headingHeight + gap),
              picture.size());
    const int headingWidth = metrics.horizontalAdvance(heading);
    printed.Heading = QRect(page.left() + (page.width() - headingWidth) / 2,
                            printed.Chart.top() - gap - headingHeight, headingWidth, headingHeight);

    QPainter painter;
    if (!painter.begin(&printer)) {
        return {};
    }
    // The painter's origin is the printable area's corner.
    painter.translate(page.topLeft() - printable.topLeft());
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(printed.Heading, Qt::AlignCenter, heading);
    painter.drawImage(printed.Chart.topLeft(), picture);
    painter.end();
    return printed;
}

} // namespace app
