#pragma once

#include <QRect>
#include <QString>

#include <optional>

class QPainter;

namespace chart {

// The quick road for the chart's texts: CentredText without laying the text out twice.
//
// A line of the chart is a short left-to-right run of Latin letters, digits and punctuation in
// a font without kerning, so its width is the sum of its characters' advances and each glyph
// lands where the advances before it put it. Qt draws such a run glyph by glyph, blending each
// glyph image into what lies below; on the white cell that CentredText lays down first, a
// glyph whose pixels touch nothing but white comes out exactly as the same glyph drawn alone
// on white at the same sub-pixel position. DrawGlyphRun keeps those images, made by Qt's own
// drawText the second time a character is met at a sub-pixel position, and copies them; the
// pixels are therefore Qt's, not an imitation of them.
//
// Kept between drawings, like Qt's own glyph cache: per font, each character's advance and its
// glyph image at each sub-pixel position met so far. Nothing of any chart image is kept.
//
// Everything else is left to Qt, by returning nothing and touching no pixel:
// - a text with a glyph at a sub-pixel position met for the first time: a chart drawn only once,
//   as at start-up, should not pay for drawing its glyphs alone as well;
// - a painter that is not the plain one the chart uses (a transform such as a device pixel
//   ratio, clipping, another composition mode or opacity, a right-to-left direction, a device
//   other than a 32-bit image) or a font with kerning or extra spacing;
// - a text with a character outside the Latin and common scripts, a mark, a control or format
//   character, one that reads right to left, or a pair that a font may join into a ligature;
// - a run where a glyph touches the pixels of a glyph other than its neighbour, or a pixel
//   outside the cell that is not white, where Qt's blending onto them decides the colour.
//
// Draws text with CentredText's placement in the painter's current font, in black: the cell
// (x - width / 2, y + 10, width, font height) white, then the glyphs. Returns the cell.
// Single-threaded, like all drawing of the chart.
std::optional<QRect> DrawGlyphRun(QPainter& painter, int x, int y, const QString& text);

// Turns the quick road off (DrawGlyphRun then declines every text) or back on, so that a chart
// can be compared with Qt's drawing of every line, in tests and benchmarks. On by default.
void EnableGlyphRuns(bool enabled);

} // namespace chart
