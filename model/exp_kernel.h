// SPDX-License-Identifier: MIT
#pragma once

// The fast path of e^x, shared by exact::Exp and exact::PowTwoPointThree.
// Inline: it is most of the work of both, and for exp the zero low part of
// the argument folds away.

#include "model/double_double.h"
#include "model/exact_tables.h"

namespace flowmodel::exact {

// m x 2^scale, with m near 1.
struct ScaledDoubleDouble {
  DoubleDouble m;
  int scale;
};

// (e^r - 1 - r - r^2/2) / r^3 for |r| <= 0.00136, Taylor to r^6: the terms
// left out are below 2^-78, and evaluated in doubles the sum is within
// 2^-82 of its exact value. Pairs of terms first (Estrin's scheme), so that
// fewer operations wait on each other than in Horner's.
inline double ExpTail(double r) {
  constexpr double kC3 = 1.0 / 6.0;
  constexpr double kC4 = 1.0 / 24.0;
  constexpr double kC5 = 1.0 / 120.0;
  constexpr double kC6 = 1.0 / 720.0;
  return (kC3 + kC4 * r) + (r * r) * (kC5 + kC6 * r);
}

// e^x for x = hi + lo, -746 <= hi <= 710, |lo| at most an ulp of hi:
// m x 2^scale with hi of m in [0.99, 2) and a relative error below 2^-72.5
// (2^-73 from r^2/2 rounded to a double, under 2^-78 from each of the
// Taylor polynomial, its evaluation, the table and the final sums, near
// 2^-105 from the reduction).
inline ScaledDoubleDouble ExpKernel(DoubleDouble x) {
  // x = k ln2/256 + r with |r| <= ln2/512 (and a little more from x.lo).
  constexpr double kRoundingShift = 0x1.8p52;
  const double k_real = (x.hi * k256ByLn2 + kRoundingShift) - kRoundingShift;
  const int k = static_cast<int>(k_real);
  const double reduced = x.hi - k_real * kLn2By256High;  // exact
  const DoubleDouble two_parts = TwoSum(reduced, -(k_real * kLn2By256Middle));
  const DoubleDouble r = TwoSum(two_parts.hi, two_parts.lo + (x.lo - k_real * kLn2By256Low));

  // e^r - 1 = r + r^2/2 + r^3 tail(r), as hi + lo. r^2/2 is below 2^-20,
  // so its rounding to a double costs under 2^-73: the largest error here.
  const double half_square = 0.5 * (r.hi * r.hi);
  const double tail = (r.hi * r.hi) * r.hi * ExpTail(r.hi);
  const DoubleDouble lead = FastTwoSum(r.hi, half_square);
  const double expm1_lo = lead.lo + r.lo + r.hi * r.lo + tail;
  const double expm1_hi = lead.hi;

  // 2^(j/256) (1 + expm1) with j = k mod 256. The table's high part has 26
  // bits, so its products with the halves of expm1_hi are exact; the
  // table's rest (below 2^-26) and expm1_lo (below 2^-31) go into a low
  // sum whose roundings stay below 2^-78.
  const ShortHighPair table = kTwoToJBy256[k & 255];
  const DoubleDouble halves = Split(expm1_hi);
  const DoubleDouble sum = FastTwoSum(table.high, table.high * halves.hi);
  const double low = sum.lo + table.high * halves.lo + table.high * expm1_lo +
                     (table.rest + table.rest * (expm1_hi + expm1_lo));
  return {FastTwoSum(sum.hi, low), (k - (k & 255)) / 256};
}

}  // namespace flowmodel::exact
