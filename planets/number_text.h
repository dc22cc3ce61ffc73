#pragma once

#include <string>

namespace planets {

// x in fixed notation with n decimals, then trailing zeros after the point and a bare point
// removed, "-0" turned into "0" and the point written as decimalSeparator, a comma unless
// given: 12.5 gives "12,5" (or "12.5" with '.'), 12345 gives "12345", -0.004 gives "0". The
// decimals are those of V, the value scaled to at most 17 significant decimals in extended
// precision; halves of V round away from zero, so 0.015 gives "0,02" and 2.675 gives "2,67".
// Spaces in front pad the fixed text (before the zeros go) to at least w characters; no digit
// grouping. Independent of the locale: the caller says which separator its language writes.
//
// Made for 0 <= w, 0 <= n <= 17 and a finite |x| < 10^36, but every argument has a defined,
// bounded result: larger finite values follow the same rule (at most 309 integer digits); a
// negative n counts as 0 and a negative w as 0; w above MaxNumberTextWidth counts as that
// width; any n above 17 gives the text of n = 17 padded as if all n decimals were written, which
// is what the rule gives, since V has no further non-zero decimals. Not-a-number gives "NaN",
// the infinities give "Inf" and "-Inf" (padded like any other text).
std::string NumberText(double x, int w, int n, char decimalSeparator = ',');

// The widest padding NumberText builds; a wider w is treated as this one.
inline constexpr int MaxNumberTextWidth = 256;

} // namespace planets
