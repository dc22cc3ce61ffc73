#include "app/common/legible_colour.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double worstContrast(const QColor& colour, std::initializer_list<QColor> grounds) {
    double worst = 21;
    for (const QColor& ground : grounds) {
        worst = std::min(worst, contrastRatio(colour, ground));
    }
    return worst;
}

// The lightness is stepped one 8-bit level at a time and every step is judged as the screen
// shows it, in whole 8-bit channels, so the colour returned reaches the ratio exactly as drawn.
constexpr int LightnessSteps = 255;

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleColour(const QColor& wanted, std::initializer_list<QColor> grounds, double ratio) {
    if (worstContrast(wanted, grounds) >= ratio) {
        return wanted;
    }
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    wanted.getHslF(&hue, &saturation, &lightness);
    if (hue < 0) {
        // Greys have no hue.
        hue = 0;
        saturation = 0;
    }
    const int start = static_cast<int>(std::lround(lightness * LightnessSteps));
    // Towards black and towards white at once, one level at a time: the first that reaches the
    // ratio is the nearest.
    for (int shift = 1; shift <= LightnessSteps; ++shift) {
        for (const int level : {start - shift, start + shift}) {
            if (level < 0 || level > LightnessSteps) {
                continue;
            }
            const QColor candidate(
                QColor::fromHslF(hue, saturation, static_cast<float>(level) / LightnessSteps)
                    .rgb());
            if (worstContrast(candidate, grounds) >= ratio) {
                return candidate;
            }
        }
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return worstContrast(black, grounds) >= worstContrast(white, grounds) ? black : white;
}

} // namespace app
