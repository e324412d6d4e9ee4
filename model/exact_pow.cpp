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

// The bound the rounding check uses: the exponential's 2^-74, plus 2.3
// times the logarithm's absolute error below 2^-76, plus the product's
// 2^-95, all below 2^-73; the check is given 2^5 times that.
constexpr double kFastPathError = 0x1p-68;

// (ln(1 + r) - r + r^2/2) / r^3 for |r| <= 2^-8 + 2^-52, Taylor to r^10:
// the terms left out are below 2^-91, and evaluated in doubles the sum is
// within 2^-77 of its exact value.
double LogTail(double r) {
  constexpr double kC3 = 1.0 / 3.0;
  constexpr double kC4 = -1.0 / 4.0;
  constexpr double kC5 = 1.0 / 5.0;
  constexpr double kC6 = -1.0 / 6.0;
  constexpr double kC7 = 1.0 / 7.0;
  constexpr double kC8 = -1.0 / 8.0;
  constexpr double kC9 = 1.0 / 9.0;
  constexpr double kC10 = -1.0 / 10.0;
  return kC3 + r * (kC4 + r * (kC5 + r * (kC6 + r * (kC7 + r * (kC8 + r * (kC9 + r * kC10))))));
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

// ln m for m in [1, 2), within 2^-77.
DoubleDouble LogMantissa(double m) {
  // m = (1 + r) / c with c from the table, |r| <= 2^-8: ln m = -ln c + ln(1 + r).
  constexpr double kRoundingShift = 0x1.8p52;
  const int i = static_cast<int>(((m - 1.0) * 128.0 + kRoundingShift) - kRoundingShift);
  const LogTableEntry& entry = kLogTable[i];
  const DoubleDouble product = TwoProduct(m, entry.inverse);
  const DoubleDouble r = TwoSum(product.hi - 1.0, product.lo);  // exact: m c - 1

  // ln(1 + r) = r - r^2/2 + r^3 tail(r).
  const DoubleDouble square = TwoProduct(r.hi, r.hi);
  const double tail = r.hi * r.hi * r.hi * LogTail(r.hi);
  const DoubleDouble lead = TwoSum(r.hi, -0.5 * square.hi);
  const double rest = lead.lo + r.lo - 0.5 * square.lo - r.hi * r.lo + tail;
  const DoubleDouble log1p = FastTwoSum(lead.hi, rest);

  const DoubleDouble sum = TwoSum(entry.minus_log_high, log1p.hi);
  return FastTwoSum(sum.hi, sum.lo + log1p.lo + entry.minus_log_low);
}

// ln x = exponent ln 2 + ln mantissa, within 2^-76 (the logarithm of the
// mantissa within 2^-77, the rest near 2^-96).
DoubleDouble Log(int exponent, DoubleDouble log_mantissa) {
  // exponent x kLn2High is exact: 11 bits times 42.
  const double e = exponent;
  const DoubleDouble sum = TwoSum(e * kLn2High, log_mantissa.hi);
  return FastTwoSum(sum.hi, sum.lo + log_mantissa.lo + e * kLn2Low);
}

}  // namespace

double PowTwoPointThree(double x) {
  if (!(x >= 0.0)) return std::numeric_limits<double>::quiet_NaN();
  if (x == 1.0) return 1.0;
  if (x > kSurelyOverflows) return std::numeric_limits<double>::infinity();
  if (x < kSurelyVanishes) return 0.0;

  const MantissaAndExponent split = SplitPositive(x);
  const DoubleDouble log_mantissa = LogMantissa(split.mantissa);
  const DoubleDouble log_x = Log(split.exponent, log_mantissa);
  const DoubleDouble product = TwoProduct(kPowerExponent, log_x.hi);
  const DoubleDouble exponent = FastTwoSum(product.hi, product.lo + kPowerExponent * log_x.lo);
  if (exponent.hi > kExpSurelyOverflows) return std::numeric_limits<double>::infinity();
  if (exponent.hi < kExpSurelyVanishes) return 0.0;

  const ScaledDoubleDouble e = ExpKernel(exponent);
  double result;
  if (TryRoundScaled(e.m, e.scale, kFastPathError, result)) return result;
  return WidePowTwoPointThree(split.mantissa, split.exponent, log_mantissa);
}

}  // namespace flowmodel::exact
