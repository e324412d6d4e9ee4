// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <random>

// The random choices of a stress run. The engine is defined exactly by the
// standard and only its raw output and integer arithmetic are used, so one
// seed gives the same events on every machine and a failure can be replayed.
class StressRandom {
 public:
  explicit StressRandom(std::uint64_t seed) : engine_(seed) {}

  std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(engine_() % bound); }
  bool Percent(std::size_t chance) { return Below(100) < chance; }

  // A length up to 2^max_bits, spread evenly over the orders of magnitude:
  // short texts are common and the longest still come up.
  std::size_t Length(unsigned max_bits);

  // Printable ASCII, mostly the characters numbers are made of.
  QString AsciiText(std::size_t length);
  // Chinese characters, with full-width digits, signs and space among them.
  QString ChineseText(std::size_t length);
  // A text to paste, up to 1 MiB: a long digit run, a number, or anything,
  // with line breaks, tabs and control characters among it.
  QString PasteText();

 private:
  std::mt19937_64 engine_;
};
