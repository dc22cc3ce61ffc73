#pragma once

#include <QColor>

#include <initializer_list>

namespace app {

// The contrast ratio of two opaque colours as WCAG 2 defines it, from 1 (equal luminance) to 21
// (black on white).
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);

// A colour as close to wanted as reaches ratio against every one of grounds: wanted itself when
// it does; else the one of its hue and saturation whose lightness is nearest to wanted's (a red
// stays a red, only darker or lighter); else, when no lightness reaches it against all grounds
// at once, black or white, whichever contrasts more with the worst of them.
//   legibleColour(Qt::white, {Qt::black}, 4.5) is white; legibleColour(Qt::red, {Qt::white},
//   4.5) is a darker red.
[[nodiscard]] QColor legibleColour(const QColor& wanted, std::initializer_list<QColor> grounds,
                                   double ratio);

} // namespace app
