// SPDX-License-Identifier: MIT
#pragma once

// Tables and constants of the fast paths of exact::Exp and
// exact::PowTwoPointThree, each correct to about 106 bits.

#include "model/double_double.h"

namespace flowmodel::exact {

// 2^(j/64) for j = 0..63.
extern const DoubleDouble kTwoToSixtyFourths[64];

// ln 2 / 64 in three parts; the first two have at most 36 significant bits,
// so their products with any reduction multiple below 2^17 are exact.
inline constexpr double kLn2By64High = 0x1.62e42fefa0000p-7;
inline constexpr double kLn2By64Middle = 0x1.cf79abc9e0000p-46;
inline constexpr double kLn2By64Low = 0x1.d9cc01f97b57ap-85;
inline constexpr double kSixtyFourByLn2 = 0x1.71547652b82fep+6;

// ln 2 in two parts; the first has 42 significant bits, so its product with
// any binary exponent of a double is exact.
inline constexpr double kLn2High = 0x1.62e42fefa3800p-1;
inline constexpr double kLn2Low = 0x1.ef35793c76730p-45;

// For the mantissas m in [1, 2) nearest 1 + i/128: the double nearest
// 128/(128 + i), and minus its natural logarithm.
struct LogTableEntry {
  double inverse;
  double minus_log_high;
  double minus_log_low;
};
extern const LogTableEntry kLogTable[129];

}  // namespace flowmodel::exact
