// SPDX-License-Identifier: MIT
// Runs many generated cases through flowmodel::Calculate and reduces every
// outcome (each number's bits, each text, each failure) to one digest, so
// that two machines, two C libraries or two builds can be compared with one
// line. With a file name it also writes one line per case, for diff.
//
// Usage: calculation_digest [COUNT [FILE]]   (COUNT default 10^6)

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "model/calculation.h"
#include "seeded_random.h"

namespace {

using namespace flowmodel;

using Random = ::testsupport::SeededRandom;

// A decimal text of units / 10^decimals, written from integers only, so
// that it is the same text on every platform.
std::string Decimal(std::int64_t units, int decimals) {
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const std::uint64_t magnitude =
      units < 0 ? static_cast<std::uint64_t>(-units) : static_cast<std::uint64_t>(units);
  std::string text =
      (units < 0 ? "-" : "") + std::to_string(magnitude / static_cast<std::uint64_t>(scale));
  if (decimals == 0) return text;
  std::string fraction = std::to_string(magnitude % static_cast<std::uint64_t>(scale));
  return text + "." + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') +
         fraction;
}

// Bores from 1 mm to 2 m and now and then an impossible one, water from
// -50 to 600 ℃, every state code that means something, and measured values
// over the meter's range (sometimes zero).
struct GeneratedCase {
  Direction direction;
  std::string bore, t1, t2, state, measured;
};

GeneratedCase Generate(Random& random) {
  GeneratedCase c;
  c.direction = (random.Next() & 1) ? Direction::kFindFlow : Direction::kFindDiffPressure;
  c.bore = random.Between(0, 99) == 0 ? Decimal(random.Between(-1000, 0), 1)
                                      : Decimal(random.Between(1000, 2000000), 3);
  c.t1 = Decimal(random.Between(-5000, 60000), 2);
  c.t2 = Decimal(random.Between(-5000, 60000), 2);
  c.state = Decimal(random.Between(0, 4), 0);
  const bool zero = random.Between(0, 49) == 0;
  if (c.direction == Direction::kFindFlow) {
    c.measured = zero ? "0" : Decimal(random.Between(1, 100000000), 3);  // Pa
  } else {
    c.measured = zero ? "0" : Decimal(random.Between(1, 10000000), 4);  // t/h
  }
  return c;
}

std::string Hex(double value) {
  char text[20];
  std::snprintf(text, sizeof text, "%016" PRIx64, std::bit_cast<std::uint64_t>(value));
  return text;
}

std::string Describe(const CaseOutcome& outcome) {
  if (const auto* results = std::get_if<CaseResults>(&outcome)) {
    return Hex(results->density) + " " + Hex(results->velocity) + " " + Hex(results->heat_rate) +
           " " + Hex(results->answer) + " " + results->density_text + " " + results->velocity_text +
           " " + results->heat_rate_text + " " + results->answer_text;
  }
  if (const auto* failure = std::get_if<CaseFailure>(&outcome)) {
    return "error " + std::to_string(NumberOf(failure->code)) + " input " +
           (failure->input ? std::to_string(static_cast<int>(*failure->input)) : std::string("-"));
  }
  return "nothing to compute";
}

// FNV-1a, 64 bits.
void Mix(std::uint64_t& digest, const std::string& line) {
  for (unsigned char c : line) {
    digest ^= c;
    digest *= 0x100000001b3ULL;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1'000'000;
  std::FILE* out = argc > 2 ? std::fopen(argv[2], "wb") : nullptr;
  if (argc > 2 && out == nullptr) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return EXIT_FAILURE;
  }
  Random random(20261213);
  std::uint64_t digest = 0xcbf29ce484222325ULL;
  std::uint64_t computed = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    const GeneratedCase c = Generate(random);
    const CaseOutcome outcome = Calculate(c.direction, {c.bore, c.t1, c.t2, c.state, c.measured});
    if (std::holds_alternative<CaseResults>(outcome)) ++computed;
    const std::string line = std::string(c.direction == Direction::kFindFlow ? "F " : "D ") +
                             c.bore + " " + c.t1 + " " + c.t2 + " " + c.state + " " + c.measured +
                             " -> " + Describe(outcome) + "\n";
    Mix(digest, line);
    if (out != nullptr) std::fputs(line.c_str(), out);
  }
  if (out != nullptr) std::fclose(out);
  std::printf("%" PRIu64 " runs, %" PRIu64 " with results, digest %016" PRIx64 "\n", count,
              computed, digest);
  return EXIT_SUCCESS;
}
