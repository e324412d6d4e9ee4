// SPDX-License-Identifier: MIT
#include "case_generator.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace velmora::web {
namespace {

// Texts at the edges of the number rules and of the equations.
constexpr auto kEdgeTexts = std::to_array<std::string_view>({
    "",
    " ",
    "0",
    "0.0",
    "-0",
    "abc",
    "12abc",
    "5abc",
    " 5",
    " 42 ",
    "\t7",
    "1,000",
    "1,0,0",
    ",5",
    "1e3",
    "1E+3",
    "1e",
    "e5",
    ".5",
    "5.",
    ".",
    "-",
    "+",
    "--1",
    "1..2",
    "1e999",
    "-1e999",
    "1e-999",
    "1e308",
    "1.8e308",
    "4.9e-324",
    "100000",
    "32767",
    "32768",
    "-32768",
    "-32769",
    "32767.5",
    "2.5",
    "3.5",
    "-0.5",
    "-12.3400",
    "0x10",
    "&H10",
    "(5)",
    "$5",
    "1d3",
    "NaN",
    "inf",
    "５",
    "中文",
    "1 000",
    "1\n",
    "0.00001",
    "-5",
    "-273.15",
    "1e15",
    "999999999999999999999",
    "0.000000000000000000001",
    "1,000.5",
    "1e+",
});

constexpr std::string_view kNumberCharacters = "0123456789.,+-eE \t";

}  // namespace

std::uint64_t CaseGenerator::Random() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// A decimal text between low and high made from integers only, so that the
// text is the same wherever it is made.
std::string CaseGenerator::Decimal(double low, double high, int decimals) {
  long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const auto span = static_cast<std::uint64_t>((high - low) * static_cast<double>(scale));
  const long long units = static_cast<long long>(low * static_cast<double>(scale)) +
                          static_cast<long long>(Below(span + 1));
  const bool negative = units < 0;
  const unsigned long long magnitude = negative ? -units : units;
  std::string text;
  if (negative) text += '-';
  text += std::to_string(magnitude / scale);
  if (decimals > 0) {
    const std::string fraction = std::to_string(magnitude % scale);
    text += '.';
    text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
    text += fraction;
  }
  return text;
}

// A reading a person would type into the field.
std::string CaseGenerator::PlausibleText(int field) {
  const int decimals = static_cast<int>(Below(4));
  switch (field) {
    case 0: return Decimal(10, 1200, decimals);
    case 1:
    case 2: return Decimal(-10, 200, decimals);
    case 3: return Decimal(0, 4, static_cast<int>(Below(2)));
    default: return Decimal(-100, 100000, decimals);
  }
}

std::string CaseGenerator::EdgeText() { return std::string(kEdgeTexts[Below(kEdgeTexts.size())]); }

std::string CaseGenerator::RandomCharacters() {
  std::string text;
  for (std::uint64_t n = Below(13); n > 0; --n)
    text += kNumberCharacters[Below(kNumberCharacters.size())];
  return text;
}

GeneratedCase CaseGenerator::Next() {
  GeneratedCase generated;
  generated.direction =
      Below(2) == 0 ? flowmodel::Direction::kFindFlow : flowmodel::Direction::kFindDiffPressure;
  for (int field = 0; field < 5; ++field) {
    const std::uint64_t kind = Below(10);
    generated.texts[field] = kind < 7   ? PlausibleText(field)
                             : kind < 9 ? EdgeText()
                                        : RandomCharacters();
  }
  return generated;
}

}  // namespace velmora::web
