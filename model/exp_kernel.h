// SPDX-License-Identifier: MIT
#pragma once

#include "model/double_double.h"

namespace flowmodel::exact {

// m x 2^scale, with m near 1.
struct ScaledDoubleDouble {
  DoubleDouble m;
  int scale;
};

// The fast path's e^x for x = hi + lo, -746 <= hi <= 710, |lo| at most an
// ulp of hi: m x 2^scale with hi of m in [0.99, 2) and a relative error
// below 2^-74 (2^-75 from the Taylor polynomial and its evaluation, the
// rest from the reduction and the table, both near 2^-105).
ScaledDoubleDouble ExpKernel(DoubleDouble x);

}  // namespace flowmodel::exact
