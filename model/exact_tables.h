// SPDX-License-Identifier: MIT
#pragma once

// Tables and constants of the fast paths of exact::Exp and
// exact::PowTwoPointThree, each correct to 79 bits or more.

namespace flowmodel::exact {

// A value as high + rest, high rounded to 26 significant bits (so that its
// products with the halves of a split double are exact) and the rest
// rounded to a double: together within 2^-79 of the value.
struct ShortHighPair {
  double high;
  double rest;
};

// 2^(j/256) for j = 0..255.
extern const ShortHighPair kTwoToJBy256[256];

// ln 2 / 256 in three parts; the first two have at most 34 significant
// bits, so their products with any reduction multiple below 2^19 are exact.
inline constexpr double kLn2By256High = 0x1.62e42fef80000p-9;
inline constexpr double kLn2By256Middle = 0x1.1cf79abc80000p-44;
inline constexpr double kLn2By256Low = 0x1.e3b39803f2f6bp-80;
inline constexpr double k256ByLn2 = 0x1.71547652b82fep+8;

// ln 2 in two parts; the first has 42 significant bits, so its product with
// any binary exponent of a double is exact.
inline constexpr double kLn2High = 0x1.62e42fefa3800p-1;
inline constexpr double kLn2Low = 0x1.ef35793c76730p-45;

// For the mantissas m in [1, 2) nearest 1 + i/256: 256/(256 + i) rounded
// to 26 significant bits (so that its products with the halves of a split
// double are exact), and minus its natural logarithm.
struct LogTableEntry {
  double inverse;
  double minus_log_high;
  double minus_log_low;
};
extern const LogTableEntry kLogTable[257];

}  // namespace flowmodel::exact
