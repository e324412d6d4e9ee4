// SPDX-License-Identifier: MIT
#pragma once

namespace flowmodel::exact {

// The one power the core takes, x^2.3 (the exponent is the double nearest
// 2.3), correctly rounded: the exact value rounded once to the nearest
// double, ties to even, on any machine with IEEE double arithmetic. A
// general power is not provided.
inline constexpr double kPowerExponent = 2.3;

// For x >= 0 (and -0, whose power is +0); +inf beyond the largest double,
// 0 (or a subnormal) below the smallest. A NaN for a negative x or a NaN.
double PowTwoPointThree(double x);

}  // namespace flowmodel::exact
