// SPDX-License-Identifier: MIT
#pragma once

// Non-negative binary fixed-point numbers with one 32-bit integer limb and
// F 32-bit fraction limbs, and the few operations the slow paths need.
// Products and quotients are truncated: each loses less than one unit of
// the last place (2^-32F).

#include <array>
#include <bit>
#include <cstdint>

namespace flowmodel::exact {

template <int F>
struct WideFixed {
  static constexpr int kLimbs = F + 1;
  static constexpr int kFractionBits = 32 * F;
  std::array<std::uint32_t, kLimbs>
      limbs{};  // least significant first; limbs[F] is the integer part
};

template <int F>
WideFixed<F> WideInteger(std::uint32_t n) {
  WideFixed<F> r;
  r.limbs[F] = n;
  return r;
}

template <int F>
bool operator<(const WideFixed<F>& a, const WideFixed<F>& b) {
  for (int i = F; i >= 0; --i) {
    if (a.limbs[i] != b.limbs[i]) return a.limbs[i] < b.limbs[i];
  }
  return false;
}

template <int F>
WideFixed<F> operator+(const WideFixed<F>& a, const WideFixed<F>& b) {
  WideFixed<F> r;
  std::uint64_t carry = 0;
  for (int i = 0; i <= F; ++i) {
    const std::uint64_t t = std::uint64_t{a.limbs[i]} + b.limbs[i] + carry;
    r.limbs[i] = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  return r;
}

// a - b for a >= b.
template <int F>
WideFixed<F> operator-(const WideFixed<F>& a, const WideFixed<F>& b) {
  WideFixed<F> r;
  std::uint64_t borrow = 0;
  for (int i = 0; i <= F; ++i) {
    const std::uint64_t t = std::uint64_t{a.limbs[i]} - b.limbs[i] - borrow;
    r.limbs[i] = static_cast<std::uint32_t>(t);
    borrow = (t >> 32) & 1;
  }
  return r;
}

template <int F>
WideFixed<F> operator*(const WideFixed<F>& a, const WideFixed<F>& b) {
  std::array<std::uint32_t, 2 * (F + 1)> full{};
  for (int i = 0; i <= F; ++i) {
    std::uint64_t carry = 0;
    for (int j = 0; j <= F; ++j) {
      const std::uint64_t t = std::uint64_t{a.limbs[i]} * b.limbs[j] + full[i + j] + carry;
      full[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    full[i + F + 1] = static_cast<std::uint32_t>(carry);
  }
  WideFixed<F> r;
  for (int i = 0; i <= F; ++i) r.limbs[i] = full[i + F];
  return r;
}

template <int F>
WideFixed<F> operator*(const WideFixed<F>& a, std::uint32_t n) {
  WideFixed<F> r;
  std::uint64_t carry = 0;
  for (int i = 0; i <= F; ++i) {
    const std::uint64_t t = std::uint64_t{a.limbs[i]} * n + carry;
    r.limbs[i] = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  return r;
}

template <int F>
WideFixed<F> operator/(const WideFixed<F>& a, std::uint32_t n) {
  WideFixed<F> r;
  std::uint64_t remainder = 0;
  for (int i = F; i >= 0; --i) {
    const std::uint64_t t = (remainder << 32) | a.limbs[i];
    r.limbs[i] = static_cast<std::uint32_t>(t / n);
    remainder = t % n;
  }
  return r;
}

// a / 2^shift.
template <int F>
WideFixed<F> ShiftRight(const WideFixed<F>& a, int shift) {
  WideFixed<F> r;
  const int limbs = shift / 32;
  const int bits = shift % 32;
  for (int i = 0; i + limbs <= F; ++i) {
    std::uint64_t t = a.limbs[i + limbs];
    if (i + limbs + 1 <= F) t |= std::uint64_t{a.limbs[i + limbs + 1]} << 32;
    r.limbs[i] = static_cast<std::uint32_t>(t >> bits);
  }
  return r;
}

// |x| for a finite x below 2^32, truncated below 2^-32F.
template <int F>
WideFixed<F> FromDouble(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x) & 0x7fffffffffffffffULL;
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t significand = bits & 0x000fffffffffffffULL;
  if (biased != 0) significand |= 0x0010000000000000ULL;
  // x = significand x 2^(exponent), exponent as for an integer significand.
  const int exponent = (biased == 0 ? 1 : biased) - 1075;
  int position = exponent + WideFixed<F>::kFractionBits;  // of the significand's lowest bit
  if (position < 0) {
    if (position <= -64) return {};
    significand >>= -position;
    position = 0;
  }
  WideFixed<F> r;
  const int limb = position / 32;
  const int offset = position % 32;
  // The significand (53 bits) shifted by at most 31 spans three limbs.
  const std::uint64_t low = significand << offset;
  const std::uint64_t high = offset == 0 ? 0 : significand >> (64 - offset);
  const std::uint32_t parts[3] = {static_cast<std::uint32_t>(low),
                                  static_cast<std::uint32_t>(low >> 32),
                                  static_cast<std::uint32_t>(high)};
  for (int i = 0; i < 3 && limb + i <= F; ++i) r.limbs[limb + i] = parts[i];
  return r;
}

// An approximation of a, good to about 2^-60, to choose a reduction.
template <int F>
double ToApproximateDouble(const WideFixed<F>& a) {
  double r = 0.0;
  double weight = 1.0;
  for (int i = F; i >= 0 && i >= F - 3; --i) {
    r += a.limbs[i] * weight;
    weight *= 0x1p-32;
  }
  return r;
}

// Bit b of a, counting from the lowest bit of the lowest limb.
template <int F>
bool Bit(const WideFixed<F>& a, int b) {
  if (b < 0 || b >= 32 * (F + 1)) return false;
  return ((a.limbs[b / 32] >> (b % 32)) & 1) != 0;
}

// The position of the highest set bit of a non-zero a.
template <int F>
int HighestBit(const WideFixed<F>& a) {
  for (int i = F; i >= 0; --i) {
    if (a.limbs[i] != 0) return 32 * i + 31 - std::countl_zero(a.limbs[i]);
  }
  return -1;
}

// a + 2^b, for a bit position b inside the number.
template <int F>
WideFixed<F> AddPowerOfTwo(const WideFixed<F>& a, int b) {
  WideFixed<F> unit;
  unit.limbs[b / 32] = std::uint32_t{1} << (b % 32);
  return a + unit;
}

}  // namespace flowmodel::exact
