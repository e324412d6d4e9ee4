// SPDX-License-Identifier: MIT
#pragma once

// The slow paths of exact::Exp and exact::PowTwoPointThree, for the rare
// arguments whose result lies so near the midpoint between two doubles that
// the fast path cannot tell on which side: the same functions evaluated in
// binary fixed point with 256 fraction bits, then 512 if needed.

#include "model/double_double.h"

namespace flowmodel::exact {

// e^x correctly rounded, for 2^-54 <= |x| and -746 <= x <= 710.
double WideExp(double x);

// (mantissa x 2^exponent)^2.3 correctly rounded, for a mantissa in [1, 2)
// whose natural logarithm log_mantissa gives to 2^-70 or better.
double WidePowTwoPointThree(double mantissa, int exponent, DoubleDouble log_mantissa);

}  // namespace flowmodel::exact
