#include "chart/chart.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// The chart's letters are 14 points high; a point is 1/72 inch.
constexpr double FontPoints = 14.0;
constexpr double PointsPerInch = 72.0;

} // namespace

const QString& FontFamily() {
    static const QString family =
        FirstInstalledFamily({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    return family;
}

QString FirstInstalledFamily(const QStringList& families) {
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family)) {
            return family;
        }
    }
    return families.isEmpty() ? QString() : families.back();
}

QFont ChartFont(double pixelsPerInch, bool bold) {
    QFont font(FontFamily());
    // A point size would be converted with the resolution of whatever device the painter is
    // on (an image has its own); the chart's letters follow the screen's resolution instead.
    // std::round takes halves away from zero; Qt refuses pixel sizes below 1.
    const double emPixels = std::round(FontPoints * pixelsPerInch / PointsPerInch);
    font.setPixelSize(std::max(1, static_cast<int>(emPixels)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // Texts are centred by the sum of their advances; kerning pairs would make the drawn run
    // narrower than that sum in some words and not in others.
    font.setKerning(false);
    return font;
}

} // namespace chart
