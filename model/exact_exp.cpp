// SPDX-License-Identifier: MIT
#include "model/exact_exp.h"

#include <limits>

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

// The bound the rounding check uses: 2^2.5 times the kernel's.
constexpr double kFastPathError = 0x1p-70;

}  // namespace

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
