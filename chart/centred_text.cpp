#include "chart/chart.h"
#include "chart/glyph_run.h"
#include "chart/layout.h"

#include <QFontMetrics>
#include <QPainter>

namespace chart {

QRect CentredText(QPainter& painter, int x, int y, const QString& text) {
    // The same pixels without laying the text out twice, wherever that can be guaranteed.
    if (const std::optional<QRect> cell = DrawGlyphRun(painter, x, y, text)) {
        return *cell;
    }
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    const int left = x - width / 2;
    const int top = y + layout::TextTopBelowLine;
    // The background is opaque: where cells of neighbouring lines overlap at high resolutions,
    // the line drawn later wins.
    const QRect cell(left, top, width, metrics.height());
    painter.fillRect(cell, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(left, top + metrics.ascent(), text);
    return cell;
}

} // namespace chart
