#pragma once

#include <string>

namespace planets {

// x in fixed notation with n decimals, then trailing zeros after the point and a bare point
// removed, "-0" turned into "0" and the point written as a comma: 12.5 gives "12,5", 12345
// gives "12345", -0.004 gives "0". The decimals are those of V, the value scaled to at most
// 17 significant decimals in extended precision; halves of V round away from zero, so 0.015
// gives "0,02" and 2.675 gives "2,67". Spaces in front pad the text to at least w characters.
// Requires 0 <= w, 0 <= n <= 17 and a finite |x| < 10^36. Independent of the locale.
std::string NumberText(double x, int w, int n);

} // namespace planets
