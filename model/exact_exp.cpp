// SPDX-License-Identifier: MIT
#include "model/exact_exp.h"

#include <limits>

#include "model/exact_tables.h"
#include "model/exp_kernel.h"
#include "model/rounding_check.h"
#include "model/wide_evaluation.h"

namespace flowmodel::exact {

namespace {

// Beyond these e^x is certainly above the largest double or below half the
// smallest subnormal; between them the rounding itself decides.
constexpr double kSurelyOverflows = 710.0;
constexpr double kSurelyVanishes = -746.0;
// Below this, e^x is within a quarter ulp of 1.
constexpr double kRoundsToOne = 0x1p-54;

// The bound the rounding check uses: 2^4 times the kernel's.
constexpr double kFastPathError = 0x1p-70;

// (e^r - 1 - r - r^2/2) / r^3 for |r| <= 0.0055, Taylor to r^8: the terms
// left out are below 2^-86, and evaluated in doubles the sum is within
// 2^-76 of its exact value.
double ExpTail(double r) {
  constexpr double kC3 = 1.0 / 6.0;
  constexpr double kC4 = 1.0 / 24.0;
  constexpr double kC5 = 1.0 / 120.0;
  constexpr double kC6 = 1.0 / 720.0;
  constexpr double kC7 = 1.0 / 5040.0;
  constexpr double kC8 = 1.0 / 40320.0;
  return kC3 + r * (kC4 + r * (kC5 + r * (kC6 + r * (kC7 + r * kC8))));
}

}  // namespace

ScaledDoubleDouble ExpKernel(DoubleDouble x) {
  // x = k ln2/64 + r with |r| <= ln2/128 (and a little more from x.lo).
  constexpr double kRoundingShift = 0x1.8p52;
  const double k_real = (x.hi * kSixtyFourByLn2 + kRoundingShift) - kRoundingShift;
  const int k = static_cast<int>(k_real);
  const double reduced = x.hi - k_real * kLn2By64High;  // exact
  const DoubleDouble two_parts = TwoSum(reduced, -(k_real * kLn2By64Middle));
  const DoubleDouble r = TwoSum(two_parts.hi, two_parts.lo + (x.lo - k_real * kLn2By64Low));

  // e^r - 1 = r + r^2/2 + r^3 tail(r): the first two terms carried in
  // double-double, the tail (below 2^-25) in doubles.
  const DoubleDouble square = TwoProduct(r.hi, r.hi);
  const double tail = r.hi * r.hi * r.hi * ExpTail(r.hi);
  const DoubleDouble lead = TwoSum(r.hi, 0.5 * square.hi);
  const double rest = lead.lo + r.lo + 0.5 * square.lo + r.hi * r.lo + tail;
  const DoubleDouble expm1 = FastTwoSum(lead.hi, rest);

  // 2^(j/64) (1 + expm1), with j = k mod 64.
  const DoubleDouble table = kTwoToSixtyFourths[k & 63];
  const DoubleDouble product = TwoProduct(table.hi, expm1.hi);
  const DoubleDouble sum = FastTwoSum(table.hi, product.hi);
  const double low = sum.lo + (product.lo + table.hi * expm1.lo + table.lo + table.lo * expm1.hi);
  return {FastTwoSum(sum.hi, low), (k - (k & 63)) / 64};
}

double Exp(double x) {
  if (x != x) return x + x;
  if (x > kSurelyOverflows) return std::numeric_limits<double>::infinity();
  if (x < kSurelyVanishes) return 0.0;
  if (x < kRoundsToOne && x > -kRoundsToOne) return 1.0;
  const ScaledDoubleDouble e = ExpKernel({x, 0.0});
  double result;
  if (TryRoundScaled(e.m, e.scale, kFastPathError, result)) return result;
  return WideExp(x);
}

}  // namespace flowmodel::exact
