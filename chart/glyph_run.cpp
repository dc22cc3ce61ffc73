#include "chart/glyph_run.h"

#include "chart/layout.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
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
    // The changed pixels row by row as runs between white ones, so that drawing copies runs.
    struct Run {
        int Row, Column, Length; // from the box's top-left corner
        int Offset;              // of its first pixel in Pixels
        friend bool operator==(const Run&, const Run&) = default;
    };
    std::vector<Run> Runs;
    bool Usable = true; // false when the glyph did not fit the scratch image it was drawn on

    friend bool operator==(const GlyphImage&, const GlyphImage&) = default;
};

struct Glyph {
    std::int64_t Advance = 0; // in 64ths of a pixel
    // Filled as positions are met; Qt rounds the 64 positions to a few, so equal images are
    // shared rather than kept once per position.
    std::array<std::shared_ptr<const GlyphImage>, SubPixels> At;
    std::vector<std::shared_ptr<const GlyphImage>> Distinct;
    std::bitset<SubPixels> Seen;
};

// Everything kept for one font, as the painter resolved it, under one set of render hints.
struct FontGlyphs {
    QFont Font;
    QPainter::RenderHints Hints;
    int Ascent = 0;
    int Height = 0;
    std::unordered_map<char16_t, Glyph> Glyphs;
    // Neighbours whose glyphs touch ("rt"), drawn together, since where their pixels meet Qt
    // blends the second onto the first; by the characters and the first one's sub-pixel position.
    std::map<std::pair<QString, int>, GlyphImage> Clusters;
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

// Draws text (one character, or a few whose glyphs touch) alone with Qt on white at the sub-pixel
// position and keeps what changed.
GlyphImage DrawAlone(const FontGlyphs& fonts, const QString& text, int subPixel) {
    const int em = std::max(fonts.Height, 1);
    const QPoint pen(2 * em, 2 * em + fonts.Ascent);
    static QImage scratch;
    const QSize size(static_cast<int>(text.size() + 4) * em, 4 * em + fonts.Height);
    if (scratch.size() != size) {
        scratch = QImage(size, QImage::Format_RGB32);
    }
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.setRenderHints(fonts.Hints);
        painter.setFont(fonts.Font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(pen.x() + subPixel / double(SubPixels), pen.y()), text);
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
    glyph.Pixels.reserve(static_cast<std::size_t>(glyph.Box.width()) *
                         static_cast<std::size_t>(glyph.Box.height()));
    for (int y = top; y <= bottom; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        glyph.Pixels.insert(glyph.Pixels.end(), line + left, line + right + 1);
    }
    glyph.Box.translate(-pen);
    const int boxWidth = glyph.Box.width();
    for (int row = 0; row < glyph.Box.height(); ++row) {
        const QRgb* line = glyph.Pixels.data() + static_cast<std::size_t>(row * boxWidth);
        for (int column = 0; column < boxWidth;) {
            if (line[column] == White) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < boxWidth && line[column] != White) {
                ++column;
            }
            glyph.Runs.push_back({row, start, column - start, row * boxWidth + start});
        }
    }
    return glyph;
}

Glyph& GlyphOf(FontGlyphs& fonts, QChar c) {
    const auto found = fonts.Glyphs.find(c.unicode());
    if (found != fonts.Glyphs.end()) {
        return found->second;
    }
    Glyph& glyph = fonts.Glyphs[c.unicode()];
    // Measured as a text of its own, the way the whole line would be measured.
    glyph.Advance =
        std::llround(QFontMetricsF(fonts.Font).horizontalAdvance(QString(c)) * SubPixels);
    return glyph;
}

// The glyph's image at the sub-pixel position, or none the first time the position is asked
// for: a glyph is drawn alone only when it comes back, so that a chart drawn once, as at start-up,
// costs no more than Qt's drawing of it.
const GlyphImage* ImageAt(const FontGlyphs& fonts, QChar c, Glyph& glyph, int subPixel) {
    std::shared_ptr<const GlyphImage>& slot = glyph.At[static_cast<std::size_t>(subPixel)];
    if (!slot) {
        if (!glyph.Seen.test(static_cast<std::size_t>(subPixel))) {
            glyph.Seen.set(static_cast<std::size_t>(subPixel));
            return nullptr;
        }
        auto drawn = std::make_shared<const GlyphImage>(DrawAlone(fonts, QString(c), subPixel));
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
    return slot.get();
}

// A glyph image where the run puts it, its box in image pixels: columns left to right - 1, rows
// top to bottom - 1. Plain integers, since the loops below run for every pixel of every line.
struct Placed {
    const GlyphImage* Image;
    int Left, Top, Right, Bottom;
    qsizetype First;    // the first character drawn by Image
    int PenX, SubPixel; // of that character

    const QRgb* Row(int y) const { // the image's row y, from column Left
        return Image->Pixels.data() + static_cast<std::size_t>((y - Top) * (Right - Left));
    }
};

struct Span {
    int Left, Top, Right, Bottom; // as in Placed

    bool Empty() const { return Left >= Right || Top >= Bottom; }
};

inline Span Common(const Span& a, const Span& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

Span SpanOf(const Placed& p) {
    return {p.Left, p.Top, p.Right, p.Bottom};
}

Placed Place(const GlyphImage& image, int penX, int baseline, qsizetype first, int subPixel) {
    const int left = penX + image.Box.left();
    const int top = baseline + image.Box.top();
    return {&image, left, top,     left + image.Box.width(), top + image.Box.height(),
            first,  penX, subPixel};
}

const GlyphImage& ClusterAt(FontGlyphs& fonts, const QString& text, int subPixel) {
    const std::pair key(text, subPixel);
    const auto found = fonts.Clusters.find(key);
    if (found != fonts.Clusters.end()) {
        return found->second;
    }
    return fonts.Clusters.emplace(key, DrawAlone(fonts, text, subPixel)).first->second;
}

// Whether two glyphs change a common pixel.
bool Touch(const Placed& a, const Placed& b) {
    if (a.Left >= b.Right || b.Left >= a.Right || a.Top >= b.Bottom || b.Top >= a.Bottom) {
        return false;
    }
    const Span common = Common(SpanOf(a), SpanOf(b));
    for (int y = common.Top; y < common.Bottom; ++y) {
        const QRgb* rowA = a.Row(y);
        const QRgb* rowB = b.Row(y);
        for (int x = common.Left; x < common.Right; ++x) {
            if (rowA[x - a.Left] != White && rowB[x - b.Left] != White) {
                return true;
            }
        }
    }
    return false;
}

// Whether a glyph changes a pixel outside the cell that is not white. Row by row, only the
// columns outside the cell are looked at.
bool LandsOnColour(const Placed& glyph, const Span& cell, const Span& bounds, const uchar* bits,
                   qsizetype stride) {
    if (glyph.Left >= cell.Left && glyph.Right <= cell.Right && glyph.Top >= cell.Top &&
        glyph.Bottom <= cell.Bottom) {
        return false;
    }
    const Span visible = Common(SpanOf(glyph), bounds);
    for (int y = visible.Top; y < visible.Bottom; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(bits + y * stride);
        const QRgb* row = glyph.Row(y);
        const bool rowInCell = y >= cell.Top && y < cell.Bottom;
        for (int x = visible.Left; x < visible.Right; ++x) {
            if (rowInCell && x >= cell.Left && x < cell.Right) {
                x = cell.Right - 1;
                continue;
            }
            if (line[x] != White && row[x - glyph.Left] != White) {
                return true;
            }
        }
    }
    return false;
}

// Most runs of a glyph row are one to four pixels (the edges of strokes); a library call per
// run would cost more than the copy.
inline void CopyPixels(QRgb* to, const QRgb* from, int count) {
    switch (count) {
    case 4:
        to[3] = from[3];
        [[fallthrough]];
    case 3:
        to[2] = from[2];
        [[fallthrough]];
    case 2:
        to[1] = from[1];
        [[fallthrough]];
    case 1:
        to[0] = from[0];
        break;
    default:
        std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(QRgb));
    }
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
    const int top = y + layout::TextTopBelowLine;
    const int baseline = top + fonts.Ascent;
    const Span cell{left, top, left + width, top + fonts.Height};

    auto& image = *static_cast<QImage*>(painter.device());
    const Span bounds{0, 0, image.width(), image.height()};
    const qsizetype stride = image.bytesPerLine();
    const uchar* constBits = image.constBits();
    thread_local std::vector<Placed> placed;
    placed.clear();
    std::int64_t pen64 = std::int64_t{left} * SubPixels;
    bool missing = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int subPixel = static_cast<int>(pen64 & (SubPixels - 1));
        const auto penX = static_cast<int>(pen64 >> 6);
        const GlyphImage* image =
            ImageAt(fonts, text[i], *glyphs[static_cast<std::size_t>(i)], subPixel);
        pen64 += glyphs[static_cast<std::size_t>(i)]->Advance;
        if (image == nullptr) {
            // Every glyph of the line is noted as seen before the line is left to Qt.
            missing = true;
            continue;
        }
        if (missing) {
            continue;
        }
        const GlyphImage& drawn = *image;
        if (!drawn.Usable) {
            return std::nullopt;
        }
        if (drawn.Pixels.empty()) {
            continue;
        }
        Placed glyph = Place(drawn, penX, baseline, i, subPixel);
        // Outside the white cell, a glyph is Qt's only where it lands on white.
        if (LandsOnColour(glyph, cell, bounds, constBits, stride)) {
            return std::nullopt;
        }
        const auto touched = std::find_if(placed.begin(), placed.end(),
                                          [&](const Placed& p) { return Touch(p, glyph); });
        if (touched == placed.end()) {
            placed.push_back(glyph);
            continue;
        }
        // Only a glyph touching the one just before it is drawn with it as one cluster.
        if (touched != placed.end() - 1) {
            return std::nullopt;
        }
        const Placed& last = placed.back();
        const GlyphImage& cluster =
            ClusterAt(fonts, text.mid(last.First, i - last.First + 1), last.SubPixel);
        if (!cluster.Usable) {
            return std::nullopt;
        }
        glyph = Place(cluster, last.PenX, baseline, last.First, last.SubPixel);
        placed.pop_back();
        if (LandsOnColour(glyph, cell, bounds, constBits, stride) ||
            std::any_of(placed.begin(), placed.end(),
                        [&](const Placed& p) { return Touch(p, glyph); })) {
            return std::nullopt;
        }
        placed.push_back(glyph);
    }
    if (missing) {
        return std::nullopt;
    }

    uchar* bits = image.bits();
    const Span whiteCell = Common(cell, bounds);
    for (int py = whiteCell.Top; py < whiteCell.Bottom; ++py) {
        auto* line = reinterpret_cast<QRgb*>(bits + py * stride);
        std::fill(line + whiteCell.Left, line + whiteCell.Right, White);
    }
    for (const Placed& glyph : placed) {
        const QRgb* pixels = glyph.Image->Pixels.data();
        const bool inside = glyph.Left >= bounds.Left && glyph.Right <= bounds.Right &&
                            glyph.Top >= bounds.Top && glyph.Bottom <= bounds.Bottom;
        if (inside) {
            // The usual case, without clipping.
            uchar* origin = bits + glyph.Top * stride;
            for (const GlyphImage::Run& run : glyph.Image->Runs) {
                CopyPixels(reinterpret_cast<QRgb*>(origin + run.Row * stride) + glyph.Left +
                               run.Column,
                           pixels + run.Offset, run.Length);
            }
            continue;
        }
        for (const GlyphImage::Run& run : glyph.Image->Runs) {
            const int py = glyph.Top + run.Row;
            const int from = std::max(glyph.Left + run.Column, bounds.Left);
            const int to = std::min(glyph.Left + run.Column + run.Length, bounds.Right);
            if (py < bounds.Top || py >= bounds.Bottom || from >= to) {
                continue;
            }
            CopyPixels(reinterpret_cast<QRgb*>(bits + py * stride) + from,
                       pixels + run.Offset + (from - glyph.Left - run.Column), to - from);
        }
    }
    return QRect(cell.Left, cell.Top, width, fonts.Height);
}

void EnableGlyphRuns(bool enabled) {
    Enabled() = enabled;
}

} // namespace chart
