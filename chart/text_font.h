#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace chart {

// One of the chart's fonts, and what it takes to draw a plain text as a glyph run of Qt's own
// instead of having Qt lay it out: each character's glyph index and advance, looked up once for
// the life of the object.
//
// A text is plain when every character is of the Latin or the common script, is no mark, control
// or format character, reads left to right or is neutral, and has a glyph in the font itself (not
// in a fallback); and no "f" is followed by a letter, where fonts put their ligatures. A plain
// text needs no shaping: Qt's layout would give each character the font's glyph for it, one
// advance after the other, so drawing these glyphs at these places with QPainter::drawGlyphRun
// gives the pixels drawText gives. A font with kerning, extra spacing or another capitalization
// has no plain texts.
//
// Not thread-safe; an object serves one drawing at a time.
class TextFont {
public:
    explicit TextFont(const QFont& font);

    [[nodiscard]] const QFont& Font() const { return font_; }
    [[nodiscard]] const QFontMetrics& Metrics() const { return metrics_; }

    // A plain text's glyphs, placed from (0, 0) on the baseline, and its width: the sum of the
    // advances rounded to whole pixels as Qt rounds a layout's width (halves up).
    struct PlainRun {
        QGlyphRun Glyphs;
        int Width = 0;
    };
    // Nothing when text is not plain.
    [[nodiscard]] std::optional<PlainRun> Plain(const QString& text);

    // The width text takes as the chart draws it: a plain text's run, any other laid out by Qt.
    [[nodiscard]] int Width(const QString& text);

private:
    struct Glyph {
        quint32 Index = 0;
        std::int64_t Advance = 0; // in 64ths of a pixel, Qt's unit of glyph positions
        bool Plain = false;
    };
    const Glyph& GlyphOf(QChar c);
    // The advance of a plain text in 64ths of a pixel, and its glyphs and their places where
    // asked for; nothing when the text is not plain.
    std::optional<std::int64_t> PlainAdvance(const QString& text, QList<quint32>* indexes,
                                             QList<QPointF>* positions);

    QFont font_;
    QFontMetrics metrics_;
    QRawFont raw_;
    bool plainFont_;
    std::unordered_map<char16_t, Glyph> glyphs_;
};

} // namespace chart
