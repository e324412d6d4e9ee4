// SPDX-License-Identifier: MIT
#pragma once

namespace flowmodel::exact {

// e^x correctly rounded: the exact value rounded once to the nearest
// double, ties to even, on any machine with IEEE double arithmetic.
// +inf beyond the largest double, 0 (or a subnormal) below the smallest;
// a NaN for a NaN.
double Exp(double x);

}  // namespace flowmodel::exact
