// SPDX-License-Identifier: MIT
#pragma once

// Error-free transformations of IEEE double arithmetic, built from plain
// additions and multiplications (no fused multiply-add), and the pair of
// doubles they produce. Each gives a rounded result and its exact rounding
// error, so a value can be carried to about 106 bits. They rely on
// round-to-nearest and one rounding per operation (-ffp-contract=off).

namespace flowmodel::exact {

// hi + lo, with |lo| at most half an ulp of hi.
struct DoubleDouble {
  double hi;
  double lo;
};

// a + b exactly, when |a| >= |b| or a is zero.
inline DoubleDouble FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly, whatever their magnitudes.
inline DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double b_part = s - a;
  const double a_part = s - b_part;
  return {s, (a - a_part) + (b - b_part)};
}

// Veltkamp's split into two halves of 26 and 27 bits, whose products with
// each other are exact. |a| must stay below 2^995.
inline DoubleDouble Split(double a) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double t = kSplitter * a;
  const double hi = t - (t - a);
  return {hi, a - hi};
}

// a x b exactly (Dekker), when the product neither overflows nor underflows.
inline DoubleDouble TwoProduct(double a, double b) {
  const double p = a * b;
  const DoubleDouble as = Split(a);
  const DoubleDouble bs = Split(b);
  const double error = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
  return {p, error};
}

}  // namespace flowmodel::exact
