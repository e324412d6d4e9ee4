// SPDX-License-Identifier: MIT
#pragma once

// Constants of the slow paths to 512 fraction bits, as 32-bit limbs, most
// significant first, truncated (each is short by less than 2^-512).

#include <cstdint>

namespace flowmodel::exact {

inline constexpr int kWideConstantLimbs = 16;

// ln 2.
extern const std::uint32_t kLn2Fraction[kWideConstantLimbs];

// 1/n! for n = kFirstInverseFactorial, ..., kLastInverseFactorial.
inline constexpr int kFirstInverseFactorial = 2;
inline constexpr int kLastInverseFactorial = 40;
extern const std::uint32_t kInverseFactorials[kLastInverseFactorial - kFirstInverseFactorial + 1]
                                             [kWideConstantLimbs];

}  // namespace flowmodel::exact
