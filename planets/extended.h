#pragma once

#include <cfloat>

// The figures are defined on the x87 extended format; a platform whose long double is plain
// double would still compile but give other last digits.
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended format");

namespace planets {

// The x87 80-bit format with its 64-bit significand, where intermediate results are formed.
using Extended = long double;

} // namespace planets
