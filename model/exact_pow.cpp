// SPDX-License-Identifier: MIT
#include "model/exact_pow.h"

#include <bit>
#include <cstdint>
#include <limits>

#include "model/exact_tables.h"
#include "model/exp_kernel.h"
#include "model/rounding_check.h"
#include "model/wide_evaluation.h"

namespace flowmodel::exact {

namespace {

// x^2.3 for x above 2^446 exceeds the largest double; below 2^-468 it is
// under half the smallest subnormal. Between them the rounding decides.
constexpr double kSurelyOverflows = 0x1p446;
constexpr double kSurelyVanishes = 0x1p-468;
// 2.3 ln x beyond these: the same two limits for the exponential.
constexpr double kExpSurelyOverflows = 710.0;
constexpr double kExpSurelyVanishes = -746.0;

// The bound the rounding check uses: the exponential's 2^-72.5, plus 2.3
// times the logarithm's absolute error below 2^-71.8, plus the product's
// 2^-95, all below 2^-70.3; the check is given 2^2.3 times that.
constexpr double kFastPathError = 0x1p-68;

// (ln(1 + r) - r + r^2/2) / r^3 for |r| <= 2^-9 + 2^-25, Taylor to r^8:
// the terms left out are below 2^-84, and evaluated in doubles the sum is
// within 2^-80 of its exact value. Estrin's scheme, as for the exponential.
double LogTail(double r) {
  constexpr double kC3 = 1.0 / 3.0;
  constexpr double kC4 = -1.0 / 4.0;
  constexpr double kC5 = 1.0 / 5.0;
  constexpr double kC6 = -1.0 / 6.0;
  constexpr double kC7 = 1.0 / 7.0;
  constexpr double kC8 = -1.0 / 8.0;
  const double r2 = r * r;
  return (kC3 + kC4 * r) + r2 * ((kC5 + kC6 * r) + r2 * (kC7 + kC8 * r));
}

// x = mantissa x 2^exponent, mantissa in [1, 2), for a positive normal x.
struct MantissaAndExponent {
  double mantissa;
  int exponent;
};

MantissaAndExponent SplitPositive(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const int biased = static_cast<int>(bits >> 52);
  const double mantissa =
      std::bit_cast<double>((bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);
  return {mantissa, biased - 1023};
}

// ln x for x = m 2^exponent, m in [1, 2), within 2^-71.8.
DoubleDouble Log(double m, int exponent) {
  // m = (1 + r) / c with c from the table, |r| <= 2^-9:
  // ln x = exponent ln 2 - ln c + ln(1 + r). c has 26 bits, so m c - 1
  // comes out exactly from the halves of m.
  constexpr double kRoundingShift = 0x1.8p52;
  const int i = static_cast<int>(((m - 1.0) * 256.0 + kRoundingShift) - kRoundingShift);
  const LogTableEntry& entry = kLogTable[i];
  const DoubleDouble halves = Split(m);
  const DoubleDouble r = TwoSum(halves.hi * entry.inverse - 1.0, halves.lo * entry.inverse);

  // exponent x kLn2High is exact: 11 bits times 42. This sum needs no r,
  // so it is done while r is worked on.
  const double e = exponent;
  const DoubleDouble base = TwoSum(e * kLn2High, entry.minus_log_high);

  // ln(1 + r) = r - r^2/2 + r^3 tail(r). r^2/2 is below 2^-19, so its
  // rounding to a double costs under 2^-72: the largest error here; the
  // others are below 2^-80.
  const double half_square = 0.5 * (r.hi * r.hi);
  const double tail = (r.hi * r.hi) * r.hi * LogTail(r.hi);
  const DoubleDouble lead = FastTwoSum(r.hi, -half_square);
  const double rest = lead.lo + r.lo - r.hi * r.lo + tail;

  const DoubleDouble sum = TwoSum(base.hi, lead.hi);
  return TwoSum(sum.hi, sum.lo + base.lo + rest + entry.minus_log_low + e * kLn2Low);
}

}  // namespace

double PowTwoPointThree(double x) {
  if (!(x >= 0.0)) return std::numeric_limits<double>::quiet_NaN();
  if (x == 1.0) return 1.0;
  if (x > kSurelyOverflows) return std::numeric_limits<double>::infinity();
  if (x < kSurelyVanishes) return 0.0;

  const MantissaAndExponent split = SplitPositive(x);
  const DoubleDouble log_x = Log(split.mantissa, split.exponent);
  const DoubleDouble product = TwoProduct(kPowerExponent, log_x.hi);
  const DoubleDouble exponent = FastTwoSum(product.hi, product.lo + kPowerExponent * log_x.lo);
  if (exponent.hi > kExpSurelyOverflows) return std::numeric_limits<double>::infinity();
  if (exponent.hi < kExpSurelyVanishes) return 0.0;

  const ScaledDoubleDouble e = ExpKernel(exponent);
  double result;
  if (TryRoundScaled(e.m, e.scale, kFastPathError, result)) return result;
  return WidePowTwoPointThree(split.mantissa, split.exponent, Log(split.mantissa, 0));
}

}  // namespace flowmodel::exact
