#include "chart/text_font.h"

#include <QList>
#include <QPointF>

#include <cmath>

namespace chart {

namespace {

// Qt places glyphs in 26.6 fixed point.
constexpr int SubPixels = 64;

// A layout's width in whole pixels, rounded as Qt rounds it: halves up.
int RoundedWidth(std::int64_t advance) {
    return static_cast<int>((advance + SubPixels / 2) / SubPixels);
}

// Characters that need no shaping, reordering or font switching by script.
bool PlainCharacter(QChar c) {
    if (c.isSurrogate()) {
        return false;
    }
    const QChar::Script script = c.script();
    if (script != QChar::Script_Latin && script != QChar::Script_Common) {
        return false;
    }
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    default:
        break;
    }
    switch (c.direction()) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON:
        return true;
    default:
        return false;
    }
}

// Whatever would make Qt's layout differ from the plain sum of the characters' advances.
bool PlainFont(const QFont& font) {
    return !font.kerning() && font.letterSpacing() == 0 && font.wordSpacing() == 0 &&
           font.capitalization() == QFont::MixedCase;
}

} // namespace

TextFont::TextFont(const QFont& font)
    : font_(font), metrics_(font), raw_(QRawFont::fromFont(font, QFontDatabase::Latin)),
      plainFont_(raw_.isValid() && PlainFont(font)) {}

const TextFont::Glyph& TextFont::GlyphOf(QChar c) {
    const auto found = glyphs_.find(c.unicode());
    if (found != glyphs_.end()) {
        return found->second;
    }
    Glyph& glyph = glyphs_[c.unicode()];
    int count = 1;
    QPointF advance;
    // Index 0 is the font's "missing glyph": Qt would take the character from a fallback font.
    glyph.Plain = PlainCharacter(c) && raw_.glyphIndexesForChars(&c, 1, &glyph.Index, &count) &&
                  count == 1 && glyph.Index != 0 &&
                  raw_.advancesForGlyphIndexes(&glyph.Index, &advance, 1) && advance.y() == 0;
    glyph.Advance = std::llround(advance.x() * SubPixels);
    return glyph;
}

std::optional<std::int64_t> TextFont::PlainAdvance(const QString& text, QList<quint32>* indexes,
                                                   QList<QPointF>* positions) {
    if (!plainFont_) {
        return std::nullopt;
    }
    std::int64_t pen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "fi", "fl", "ff" and the like are where fonts put their standard ligatures.
        if (text[i] == QLatin1Char('f') && i + 1 < text.size() && text[i + 1].isLetter()) {
            return std::nullopt;
        }
        const Glyph& glyph = GlyphOf(text[i]);
        if (!glyph.Plain) {
            return std::nullopt;
        }
        if (indexes != nullptr) {
            indexes->push_back(glyph.Index);
            positions->push_back(QPointF(static_cast<double>(pen) / SubPixels, 0));
        }
        pen += glyph.Advance;
    }
    return pen;
}

std::optional<TextFont::PlainRun> TextFont::Plain(const QString& text) {
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    const std::optional<std::int64_t> pen = PlainAdvance(text, &indexes, &positions);
    if (!pen) {
        return std::nullopt;
    }
    PlainRun run;
    run.Glyphs.setRawFont(raw_);
    run.Glyphs.setGlyphIndexes(indexes);
    run.Glyphs.setPositions(positions);
    run.Width = RoundedWidth(*pen);
    return run;
}

int TextFont::Width(const QString& text) {
    const std::optional<std::int64_t> pen = PlainAdvance(text, nullptr, nullptr);
    return pen ? RoundedWidth(*pen) : metrics_.horizontalAdvance(text);
}

} // namespace chart
