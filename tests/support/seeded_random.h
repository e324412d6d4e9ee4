// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>

namespace testsupport {

// splitmix64: the same sequence from the same seed on every machine, so that
// generated arguments and cases can be compared between builds.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  // Uniform in [lo, hi).
  double Uniform(double lo, double hi) {
    return lo + (hi - lo) * (static_cast<double>(Next() >> 11) * 0x1p-53);
  }

  // Uniform over the bit patterns of the doubles in [0, limit): every binade
  // as likely as any other, subnormals included.
  double AnyBelow(double limit) {
    return std::bit_cast<double>(Next() % std::bit_cast<std::uint64_t>(limit));
  }

  // Uniform integer in [lo, hi].
  std::int64_t Between(std::int64_t lo, std::int64_t hi) {
    return lo + static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
  }

 private:
  std::uint64_t state_;
};

}  // namespace testsupport
