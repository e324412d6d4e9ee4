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

// TryRoundScaled for results below the smallest normal double.
bool TryRoundSubnormal(DoubleDouble m, int scale, double relative_error, double& result);

// The value v x 2^scale rounded to the nearest double, ties to even, given
// m = hi + lo with |lo| at most half an ulp of hi, |v - m| <= relative_error
// x m, hi in [0.9, 2] and -1077 <= scale <= 1025. Returns false when the
// bound leaves two doubles possible. relative_error must lie between 2^-100
// and 2^-60.
inline bool TryRoundScaled(DoubleDouble m, int scale, double relative_error, double& result) {
  constexpr int kMinNormalExponent = -1022;
  const bool normal = scale > kMinNormalExponent || (scale == kMinNormalExponent && m.hi > 1.0);
  if (!normal) return TryRoundSubnormal(m, scale, relative_error, result);
  // hi is the nearest double to hi + lo, so |lo| is at most half the gap
  // to hi's neighbour on lo's side, and that half gap is at least
  // 2^-54 hi. hi + lo x (1 + 2^57 e) still rounds to hi only if |lo| is
  // below the half gap by about 2^57 e x half gap >= 8 e hi: the true value
  // is on hi's side of the midpoint, with room for eight times the error.
  const double widen = 1.0 + relative_error * 0x1p57;
  if (m.hi != m.hi + m.lo * widen) return false;
  result = ScaleNormal(m.hi, scale);
  return true;
}

}  // namespace flowmodel::exact
