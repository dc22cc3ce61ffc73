#include "chart/chart.h"
#include "chart/layout.h"
#include "chart/text_font.h"

#include <QPaintEngine>
#include <QPainter>

namespace chart {

namespace {

// A painter on which drawGlyphRun and drawText place and render glyphs alike: Qt's raster
// engine, which draws both from the same glyph cache, without a transform (a device pixel
// ratio), under which Qt rounds the two roads' glyph positions differently.
bool PlainPainter(QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Raster &&
           painter.combinedTransform().type() == QTransform::TxNone;
}

} // namespace

QRect CentredCell(TextFont& font, int x, int y, const QString& text,
                  Qt::LayoutDirection direction) {
    const int width =
        direction == Qt::RightToLeft ? font.Metrics().horizontalAdvance(text) : font.Width(text);
    return {x - width / 2, y + layout::TextTopBelowLine, width, font.Metrics().height()};
}

QRect CentredText(QPainter& painter, TextFont& font, int x, int y, const QString& text) {
    return CentredText(painter, font, x, y, text, painter.layoutDirection());
}

QRect CentredText(QPainter& painter, TextFont& font, int x, int y, const QString& text,
                  Qt::LayoutDirection direction) {
    const int top = y + layout::TextTopBelowLine;
    const int baseline = top + font.Metrics().ascent();
    const int height = font.Metrics().height();
    // The background is opaque: where cells of neighbouring lines overlap at high resolutions,
    // the line drawn later wins.
    // Right to left, even digits and separators alone may change places ("22 05 2176"), so
    // only Qt's layout knows where each goes.
    if (direction != Qt::RightToLeft && PlainPainter(painter)) {
        // Laid out without Qt's text layout, which is most of the cost of drawText.
        if (const std::optional<TextFont::PlainRun> run = font.Plain(text)) {
            const QRect cell(x - run->Width / 2, top, run->Width, height);
            painter.fillRect(cell, Qt::white);
            painter.setPen(Qt::black);
            painter.drawGlyphRun(QPointF(cell.left(), baseline), run->Glyphs);
            return cell;
        }
    }
    const int width = font.Metrics().horizontalAdvance(text);
    const QRect cell(x - width / 2, top, width, height);
    painter.fillRect(cell, Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(font.Font());
    // Qt's bidirectional layout orders the runs of the line in its direction; the line still
    // starts at the cell's left edge.
    const Qt::LayoutDirection painterDirection = painter.layoutDirection();
    painter.setLayoutDirection(direction);
    painter.drawText(cell.left(), baseline, text);
    painter.setLayoutDirection(painterDirection);
    return cell;
}

} // namespace chart
