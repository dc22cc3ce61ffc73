#include "chart/glyph_run.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace chart {

namespace {

constexpr QRgb White = 0xffffffffu;
// Qt places glyphs in 26.6 fixed point: 64 positions within a pixel.
constexpr int SubPixels = 64;

// One glyph as Qt draws it alone on white at one sub-pixel position: the box of the pixels it
// changes, relative to the pixel of its pen position on the baseline, and their colours
// (White where it changes nothing).
struct GlyphImage {
    QRect Box;
    std::vector<QRgb> Pixels;
    bool Usable = true; // false when the glyph did not fit the scratch image it was drawn on

    QRgb At(int x, int y) const { // from the box's top-left corner
        return Pixels[static_cast<std::size_t>(y * Box.width() + x)];
    }
    friend bool operator==(const GlyphImage&, const GlyphImage&) = default;
};

struct Glyph {
    std::int64_t Advance = 0; // in 64ths of a pixel
    // Filled as positions are met; Qt rounds the 64 positions to a few, so equal images are
    // shared rather than kept once per position.
    std::array<std::shared_ptr<const GlyphImage>, SubPixels> At;
    std::vector<std::shared_ptr<const GlyphImage>> Distinct;
};

// Everything kept for one font, as the painter resolved it, under one set of render hints.
struct FontGlyphs {
    QFont Font;
    QPainter::RenderHints Hints;
    int Ascent = 0;
    int Height = 0;
    std::unordered_map<char16_t, Glyph> Glyphs;
};

bool& Enabled() {
    static bool enabled = true;
    return enabled;
}

std::vector<std::unique_ptr<FontGlyphs>>& Fonts() {
    static std::vector<std::unique_ptr<FontGlyphs>> fonts;
    return fonts;
}

FontGlyphs& GlyphsFor(const QPainter& painter) {
    const QFont& font = painter.font();
    const QPainter::RenderHints hints = painter.renderHints();
    for (const std::unique_ptr<FontGlyphs>& entry : Fonts()) {
        if (entry->Hints == hints && entry->Font == font) {
            return *entry;
        }
    }
    auto entry = std::make_unique<FontGlyphs>();
    entry->Font = font;
    entry->Hints = hints;
    const QFontMetrics metrics = painter.fontMetrics();
    entry->Ascent = metrics.ascent();
    entry->Height = metrics.height();
    Fonts().push_back(std::move(entry));
    return *Fonts().back();
}

// Characters that need no shaping, reordering or font switching by script: Qt draws them with
// the font's own glyph and advance, one after the other.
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

bool PlainText(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!PlainCharacter(text[i])) {
            return false;
        }
        // "fi", "fl", "ff" and the like are where fonts put their standard ligatures.
        if (text[i] == QLatin1Char('f') && i + 1 < text.size() && text[i + 1].isLetter()) {
            return false;
        }
    }
    return true;
}

// The direction Qt finds by itself (the default) is left to right for a plain text, which has no
// right-to-left letter; only a painter set to right to left would reorder it.
bool PlainPainter(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return false;
    }
    const auto* image = static_cast<const QImage*>(device);
    if (image->format() != QImage::Format_RGB32 || image->devicePixelRatio() != 1.0) {
        return false;
    }
    const QFont& font = painter.font();
    return painter.combinedTransform().type() == QTransform::TxNone && !painter.hasClipping() &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter.opacity() == 1.0 && painter.layoutDirection() != Qt::RightToLeft &&
           !font.kerning() && font.letterSpacing() == 0 && font.wordSpacing() == 0;
}

// Draws c alone with Qt on white at the sub-pixel position and keeps what changed.
GlyphImage DrawAlone(const FontGlyphs& fonts, QChar c, int subPixel) {
    const int em = std::max(fonts.Height, 1);
    const QPoint pen(2 * em, 2 * em + fonts.Ascent);
    static QImage scratch;
    const QSize size(5 * em, 4 * em + fonts.Height);
    if (scratch.size() != size) {
        scratch = QImage(size, QImage::Format_RGB32);
    }
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.setRenderHints(fonts.Hints);
        painter.setFont(fonts.Font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(pen.x() + subPixel / double(SubPixels), pen.y()), QString(c));
    }

    int left = size.width(), right = -1, top = size.height(), bottom = -1;
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (line[x] != White) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    GlyphImage glyph;
    if (right < 0) {
        return glyph; // a space
    }
    glyph.Usable = left > 0 && top > 0 && right < size.width() - 1 && bottom < size.height() - 1;
    glyph.Box = QRect(QPoint(left, top), QPoint(right, bottom));
    glyph.Pixels.reserve(static_cast<std::size_t>(glyph.Box.width() * glyph.Box.height()));
    for (int y = top; y <= bottom; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        glyph.Pixels.insert(glyph.Pixels.end(), line + left, line + right + 1);
    }
    glyph.Box.translate(-pen);
    return glyph;
}

Glyph& GlyphOf(FontGlyphs& fonts, QChar c) {
    const auto found = fonts.Glyphs.find(c.unicode());
    if (found != fonts.Glyphs.end()) {
        return found->second;
    }
    Glyph& glyph = fonts.Glyphs[c.unicode()];
    // Measured as a text of its own, the way the whole line would be measured.
    glyph.Advance = std::llround(QFontMetricsF(fonts.Font).horizontalAdvance(QString(c)) *
                                 SubPixels);
    return glyph;
}

const GlyphImage& ImageAt(const FontGlyphs& fonts, QChar c, Glyph& glyph, int subPixel) {
    std::shared_ptr<const GlyphImage>& slot = glyph.At[static_cast<std::size_t>(subPixel)];
    if (!slot) {
        auto drawn = std::make_shared<const GlyphImage>(DrawAlone(fonts, c, subPixel));
        for (const std::shared_ptr<const GlyphImage>& known : glyph.Distinct) {
            if (*known == *drawn) {
                slot = known;
                break;
            }
        }
        if (!slot) {
            glyph.Distinct.push_back(drawn);
            slot = drawn;
        }
    }
    return *slot;
}

struct Placed {
    const GlyphImage* Image;
    QRect Box; // in image pixels
};

// Whether two glyphs change a common pixel.
bool Touch(const Placed& a, const Placed& b) {
    const QRect common = a.Box & b.Box;
    for (int y = common.top(); y <= common.bottom(); ++y) {
        for (int x = common.left(); x <= common.right(); ++x) {
            if (a.Image->At(x - a.Box.left(), y - a.Box.top()) != White &&
                b.Image->At(x - b.Box.left(), y - b.Box.top()) != White) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

std::optional<QRect> DrawGlyphRun(QPainter& painter, int x, int y, const QString& text) {
    if (!Enabled() || !PlainPainter(painter) || !PlainText(text)) {
        return std::nullopt;
    }
    FontGlyphs& fonts = GlyphsFor(painter);

    std::int64_t width64 = 0;
    thread_local std::vector<Glyph*> glyphs;
    glyphs.clear();
    for (const QChar c : text) {
        Glyph& glyph = GlyphOf(fonts, c);
        glyphs.push_back(&glyph);
        width64 += glyph.Advance;
    }
    // As QFontMetrics rounds the run's 26.6 width: halves up.
    const int width = static_cast<int>((width64 + SubPixels / 2) >> 6);
    const int left = x - width / 2;
    const int top = y + 10;
    const int baseline = top + fonts.Ascent;
    const QRect cell(left, top, width, fonts.Height);

    auto& image = *static_cast<QImage*>(painter.device());
    const QRect bounds = image.rect();
    const qsizetype stride = image.bytesPerLine();
    const uchar* constBits = image.constBits();
    thread_local std::vector<Placed> placed;
    placed.clear();
    std::int64_t pen64 = std::int64_t{left} * SubPixels;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int subPixel = static_cast<int>(pen64 & (SubPixels - 1));
        const auto penX = static_cast<int>(pen64 >> 6);
        const GlyphImage& drawn = ImageAt(fonts, text[i], *glyphs[static_cast<std::size_t>(i)],
                                          subPixel);
        pen64 += glyphs[static_cast<std::size_t>(i)]->Advance;
        if (!drawn.Usable) {
            return std::nullopt;
        }
        if (drawn.Box.isEmpty()) {
            continue;
        }
        const Placed glyph{&drawn, drawn.Box.translated(penX, baseline)};
        // Outside the white cell, a glyph is Qt's only where it lands on white.
        if (!cell.contains(glyph.Box)) {
            const QRect visible = glyph.Box & bounds;
            for (int py = visible.top(); py <= visible.bottom(); ++py) {
                const auto* line = reinterpret_cast<const QRgb*>(constBits + py * stride);
                for (int px = visible.left(); px <= visible.right(); ++px) {
                    if (!cell.contains(px, py) && line[px] != White &&
                        drawn.At(px - glyph.Box.left(), py - glyph.Box.top()) != White) {
                        return std::nullopt;
                    }
                }
            }
        }
        for (const Placed& before : placed) {
            if (before.Box.intersects(glyph.Box) && Touch(before, glyph)) {
                return std::nullopt;
            }
        }
        placed.push_back(glyph);
    }

    uchar* bits = image.bits();
    const QRect whiteCell = cell & bounds;
    for (int py = whiteCell.top(); py <= whiteCell.bottom(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(bits + py * stride);
        std::fill(line + whiteCell.left(), line + whiteCell.right() + 1, White);
    }
    for (const Placed& glyph : placed) {
        const QRect visible = glyph.Box & bounds;
        for (int py = visible.top(); py <= visible.bottom(); ++py) {
            auto* line = reinterpret_cast<QRgb*>(bits + py * stride);
            for (int px = visible.left(); px <= visible.right(); ++px) {
                const QRgb colour = glyph.Image->At(px - glyph.Box.left(), py - glyph.Box.top());
                if (colour != White) {
                    line[px] = colour;
                }
            }
        }
    }
    return cell;
}

void EnableGlyphRuns(bool enabled) {
    Enabled() = enabled;
}

} // namespace chart
