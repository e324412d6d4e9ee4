// SPDX-License-Identifier: MIT
#include "model/wide_evaluation.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/exact_pow.h"
#include "model/rounding_check.h"
#include "model/wide_constants.h"
#include "model/wide_fixed.h"

namespace flowmodel::exact {

namespace {

constexpr double kLn2 = 0x1.62e42fefa39efp-1;

// e^r is taken as (e^(r/2^12))^(2^12): the series then needs 18 terms for
// 256 bits, 32 for 512.
constexpr int kHalvings = 12;

// The error of a result below, in units of its last place. ln 2 is short by
// less than a unit, so a reduction by k ln 2 (k below 2500) is off by less
// than 2500 units, and 2.3 times the logarithm's error adds less than
// 3000; the series' 2 units per term become 2^12 times as many after the
// squarings, and each squaring adds a unit before it is doubled: all below
// 2^18. The bound allows 2^24.
constexpr std::uint32_t kErrorUnits = std::uint32_t{1} << 24;

// The first F limbs of a 512-bit constant below 1.
template <int F>
WideFixed<F> Fraction(const std::uint32_t (&limbs)[kWideConstantLimbs]) {
  static_assert(F <= kWideConstantLimbs);
  WideFixed<F> r;
  for (int i = 0; i < F; ++i) r.limbs[F - 1 - i] = limbs[i];
  return r;
}

template <int F>
WideFixed<F> Ln2() {
  return Fraction<F>(kLn2Fraction);
}

// significand x 2^scale.
template <int F>
struct WideScaled {
  WideFixed<F> significand;
  int scale;
};

// e^x, or e^-x when negative, for x below 2^31 ln 2: x = k ln 2 + r with
// 0 <= r <= ln 2 (and a little), e^r from the Taylor series of e^(r/2^12),
// squared 12 times.
template <int F>
WideScaled<F> ExpSeries(bool negative, const WideFixed<F>& x) {
  const WideFixed<F> ln2 = Ln2<F>();
  const auto k_estimate = static_cast<std::uint32_t>(ToApproximateDouble(x) / kLn2);
  WideFixed<F> r;
  int k = 0;
  if (!negative) {
    std::uint32_t count = k_estimate;
    WideFixed<F> multiple = ln2 * count;
    if (x < multiple) {
      --count;
      multiple = multiple - ln2;
    }
    r = x - multiple;
    k = static_cast<int>(count);
  } else {
    std::uint32_t count = k_estimate + 1;
    WideFixed<F> multiple = ln2 * count;
    if (multiple < x) {
      ++count;
      multiple = multiple + ln2;
    }
    r = multiple - x;
    k = -static_cast<int>(count);
  }
  const WideFixed<F> small = ShiftRight(r, kHalvings);
  // Horner's scheme; the first term left out is below 2^-(32F + 8).
  constexpr int kLastTerm = F <= 8 ? 18 : 32;
  static_assert(kLastTerm <= kLastInverseFactorial);
  WideFixed<F> sum = Fraction<F>(kInverseFactorials[kLastTerm - kFirstInverseFactorial]);
  for (int n = kLastTerm - 1; n >= kFirstInverseFactorial; --n) {
    sum = sum * small + Fraction<F>(kInverseFactorials[n - kFirstInverseFactorial]);
  }
  const WideFixed<F> one = WideInteger<F>(1);
  sum = (sum * small + one) * small + one;
  for (int i = 0; i < kHalvings; ++i) sum = sum * sum;
  return {sum, k};
}

// a rounded at bit position grid: the integer nearest a / 2^grid (grid >= 1).
template <int F>
std::uint64_t RoundAt(const WideFixed<F>& a, int grid) {
  const WideFixed<F> shifted = AddPowerOfTwo(a, grid - 1);
  std::uint64_t q = 0;
  for (int b = 0; b < 55; ++b) {
    if (Bit(shifted, grid + b)) q |= std::uint64_t{1} << b;
  }
  return q;
}

// v rounded to the nearest double when every value within error_units of
// it rounds the same way; on the subnormal grid below 2^-1022.
template <int F>
bool TryRound(const WideScaled<F>& v, std::uint32_t error_units, double& result) {
  constexpr int kFractionBits = WideFixed<F>::kFractionBits;
  const int lead = HighestBit(v.significand);
  const int subnormal_grid = -1074 - v.scale + kFractionBits;  // the bit worth 2^-1074
  const int grid = std::max(lead - 52, subnormal_grid);
  WideFixed<F> error;
  error.limbs[0] = error_units;
  const std::uint64_t q = RoundAt(v.significand - error, grid);
  if (q != RoundAt(v.significand + error, grid)) return false;
  const auto units = static_cast<double>(q);  // exact: at most 2^53
  if (grid == subnormal_grid) {
    result = units * std::numeric_limits<double>::denorm_min();
  } else {
    result = ScaleNormal(units * 0x1p-52, grid - kFractionBits + v.scale + 52);
  }
  return true;
}

template <int F>
bool TryExp(double x, std::uint32_t error_units, double& result) {
  return TryRound(ExpSeries(x < 0.0, FromDouble<F>(x)), error_units, result);
}

// ln m from an estimate within 2^-70: with u = m e^-L - 1, ln m = L +
// ln(1 + u) = L + u - u^2/2 + u^3/3 - ..., and one step leaves an error
// near u^4/4; two steps reach below 2^-1000.
template <int F>
WideFixed<F> LogMantissa(double m, DoubleDouble estimate) {
  const WideFixed<F> one = WideInteger<F>(1);
  const WideFixed<F> mantissa = FromDouble<F>(m);
  WideFixed<F> log = FromDouble<F>(estimate.hi);
  log = estimate.lo >= 0.0 ? log + FromDouble<F>(estimate.lo) : log - FromDouble<F>(estimate.lo);
  const int steps = F <= 8 ? 1 : 2;
  for (int step = 0; step < steps; ++step) {
    const WideScaled<F> inverse = ExpSeries(true, log);  // e^-L, k = -1 or -2
    const WideFixed<F> ratio = ShiftRight(mantissa * inverse.significand, -inverse.scale);
    const bool above = !(ratio < one);
    const WideFixed<F> u = above ? ratio - one : one - ratio;
    const WideFixed<F> u_squared = u * u;
    const WideFixed<F> half_square = u_squared / 2;
    const WideFixed<F> third_cube = (u_squared * u) / 3;
    log = above ? ((log + u) - half_square) + third_cube : ((log - u) - half_square) - third_cube;
  }
  return log;
}

template <int F>
bool TryPow(double mantissa, int exponent, DoubleDouble log_mantissa, std::uint32_t error_units,
            double& result) {
  WideFixed<F> log_m;  // 0 for a power of two
  if (mantissa != 1.0) log_m = LogMantissa<F>(mantissa, log_mantissa);
  const bool negative = exponent < 0;
  const WideFixed<F> whole = Ln2<F>() * static_cast<std::uint32_t>(negative ? -exponent : exponent);
  const WideFixed<F> log_x = negative ? whole - log_m : whole + log_m;  // |ln x|
  const WideFixed<F> product = FromDouble<F>(kPowerExponent) * log_x;
  return TryRound(ExpSeries(negative, product), error_units, result);
}

}  // namespace

// 256 fraction bits first, then 512; should even those leave the side of
// the midpoint open, the 512-bit value is rounded as it stands. No double
// argument is known to come that close to a midpoint.
double WideExp(double x) {
  double result;
  if (TryExp<8>(x, kErrorUnits, result)) return result;
  if (TryExp<16>(x, kErrorUnits, result)) return result;
  TryExp<16>(x, 0, result);
  return result;
}

double WidePowTwoPointThree(double mantissa, int exponent, DoubleDouble log_mantissa) {
  double result;
  if (TryPow<8>(mantissa, exponent, log_mantissa, kErrorUnits, result)) return result;
  if (TryPow<16>(mantissa, exponent, log_mantissa, kErrorUnits, result)) return result;
  TryPow<16>(mantissa, exponent, log_mantissa, 0, result);
  return result;
}

}  // namespace flowmodel::exact
