// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "model/equations.h"

namespace velmora::web {

// One generated case: the direction and the five texts as they would be typed.
struct GeneratedCase {
  flowmodel::Direction direction;
  std::string texts[5];  // bore, temperature 1, temperature 2, state code, measured
};

// A fixed sequence of cases from a seed, the same on every machine: mostly
// plausible readings, with texts at the edges of the number rules (zero
// tests, overflow, separators, blanks, non-numbers) and random strings of
// number characters mixed in.
class CaseGenerator {
 public:
  explicit CaseGenerator(std::uint64_t seed) : state_(seed) {}
  GeneratedCase Next();

 private:
  std::uint64_t Random();
  std::uint64_t Below(std::uint64_t bound) { return Random() % bound; }
  std::string Decimal(double low, double high, int decimals);
  std::string PlausibleText(int field);
  std::string EdgeText();
  std::string RandomCharacters();

  std::uint64_t state_;
};

}  // namespace velmora::web
