#include "chart/chart.h"
#include "chart/layout.h"
#include "chart/text_font.h"

#include <QPaintEngine>
#include <QPainter>

namespace chart {

namespace {

// A painter on which drawGlyphRun and drawText place and render glyphs alike: Qt's raster
// engine, which draws both from the same glyph cache, without a transform (a device pixel
// ratio), under which Qt rounds the two roads' glyph positions differently, and not set to right
// to left, which would reorder the text.
bool PlainPainter(QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Raster &&
           painter.combinedTransform().type() == QTransform::TxNone &&
           painter.layoutDirection() != Qt::RightToLeft;
}

} // namespace

QRect CentredText(QPainter& painter, TextFont& font, int x, int y, const QString& text) {
    const int top = y + layout::TextTopBelowLine;
    const int baseline = top + font.Metrics().ascent();
    const int height = font.Metrics().height();
    // The background is opaque: where cells of neighbouring lines overlap at high resolutions,
    // the line drawn later wins.
    if (PlainPainter(painter)) {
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
    painter.drawText(cell.left(), baseline, text);
    return cell;
}

} // namespace chart
