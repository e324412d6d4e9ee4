// SPDX-License-Identifier: MIT
#pragma once

// The last step of a correctly rounded function: an approximation of the
// result and a bound on its error either decide the nearest double, or say
// that a more precise evaluation must.

#include <bit>
#include <cstdint>

#include "model/double_double.h"

namespace flowmodel::exact {

// 2^e as a double, for -1022 <= e <= 1023.
inline double TwoTo(int e) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

// v x 2^e for 0.5 <= v < 4 and -1022 <= e <= 2046: exact, or an infinity
// when the product is beyond the largest double.
inline double ScaleNormal(double v, int e) {
  if (e > 1023) return (v * TwoTo(1023)) * TwoTo(e - 1023);
  return v * TwoTo(e);
}

// The value v x 2^scale rounded to the nearest double, ties to even, given
// m = hi + lo with |v - m| <= relative_error x m, hi in [0.9, 2] and
// -1077 <= scale <= 1025. Returns false when the bound leaves two doubles
// possible. relative_error must lie between 2^-100 and 2^-60.
bool TryRoundScaled(DoubleDouble m, int scale, double relative_error, double& result);

}  // namespace flowmodel::exact
