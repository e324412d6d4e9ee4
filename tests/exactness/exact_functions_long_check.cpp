// SPDX-License-Identifier: MIT
// The long check of the core's exp and x^2.3: random arguments over each
// function's whole range and over the ranges the equations feed it, every
// result compared bit for bit with GNU MPFR's correctly rounded one. Too
// long for the test suite; docs/testing.md gives the command.
//
// Usage: exact_functions_long_check [COUNT [SEED [exp|pow]]]
// COUNT arguments per range (default 10^8); the last argument keeps to the
// ranges of one function. A line every 10^7 arguments shows the progress.

#include <bit>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "model/calc_error.h"
#include "model/constants.h"
#include "model/equations.h"
#include "model/exact_exp.h"
#include "model/exact_pow.h"
#include "model/guarded_arithmetic.h"
#include "mpfr_reference.h"
#include "seeded_random.h"

namespace {

using namespace flowmodel;

using Random = ::testsupport::SeededRandom;

struct Range {
  const char* name;
  std::function<double(Random&)> argument;
  bool power;  // x^2.3 rather than e^x
};

// The bore's exponent, 1.77494 / Dt, as MeterCoefficient forms it, for bores
// of 1 mm to 10 m (every binade alike) at -50 to 600 ℃.
double BoreExponent(Random& random) {
  const double d0 = std::bit_cast<double>(
      random.Next() % (std::bit_cast<std::uint64_t>(10000.0) - std::bit_cast<std::uint64_t>(1.0)) +
      std::bit_cast<std::uint64_t>(1.0));
  const double dt = ExpandedBore(d0, random.Uniform(-50.0, 600.0));
  return guarded::Div(constants::kCoefficientNumerator, dt);
}

// The ranges the equations feed each function first.
const Range kRanges[] = {
    {"exp, the bore's exponent 1.77494/Dt", BoreExponent, false},
    {"exp, every double in [-746, 710] (half uniform in value, half in bit pattern)",
     [](Random& r) {
       if (r.Next() & 1) return r.Uniform(-746.0, 710.0);
       return (r.Next() & 1) ? r.AnyBelow(710.0) : -r.AnyBelow(746.0);
     },
     false},
    {"x^2.3, temperatures -50 to 600 ℃", [](Random& r) { return r.Uniform(-50.0, 600.0); }, true},
    {"x^2.3, every double in [0, 2^446] (half uniform in value up to 1000, half in bit pattern)",
     [](Random& r) { return (r.Next() & 1) ? r.Uniform(0.0, 1000.0) : r.AnyBelow(0x1p446); }, true},
};

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100'000'000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261213;
  const std::string only = argc > 3 ? argv[3] : "";
  flowmodel::testsupport::MpfrReference reference;
  std::uint64_t total_mismatches = 0;
  for (const Range& range : kRanges) {
    if ((only == "exp" && range.power) || (only == "pow" && !range.power)) continue;
    Random random(seed);
    std::uint64_t mismatches = 0;
    std::uint64_t negative_bases = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t i = 0; i < count; ++i) {
      if (i % 10'000'000 == 0 && i > 0) {
        std::printf("  %s: %" PRIu64 " arguments so far, %" PRIu64 " differ\n", range.name, i,
                    mismatches);
        std::fflush(stdout);
      }
      const double x = range.argument(random);
      if (range.power && x < 0.0) {
        // A negative temperature's power is an error (5), not a number.
        try {
          guarded::PowTwoPointThree(x);
          ++mismatches;
          std::printf("  %a: no error for a negative base\n", x);
        } catch (const CalcError& e) {
          if (e.code() != ErrorCode::kInvalidArgument) ++mismatches;
        }
        ++negative_bases;
        continue;
      }
      const double ours = range.power ? exact::PowTwoPointThree(x) : exact::Exp(x);
      const double exact = range.power ? reference.PowTwoPointThree(x) : reference.Exp(x);
      if (std::bit_cast<std::uint64_t>(ours) != std::bit_cast<std::uint64_t>(exact)) {
        if (++mismatches <= 20) std::printf("  %a: %a, MPFR %a\n", x, ours, exact);
      }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %" PRIu64 " arguments (%" PRIu64 " negative bases), %" PRIu64
                " differ from MPFR, %.0f s\n",
                range.name, count, negative_bases, mismatches, seconds);
    std::fflush(stdout);
    total_mismatches += mismatches;
  }
  return total_mismatches == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
