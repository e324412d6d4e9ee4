// SPDX-License-Identifier: MIT
// Fuzz target for the core's exp and x^2.3. Every 8 bytes of the input are
// the bits of a double x (little-endian); exp(x) and |x|^2.3 must equal
// GNU MPFR's correctly rounded results bit for bit.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_check.h"
#include "model/exact_exp.h"
#include "model/exact_pow.h"
#include "mpfr_reference.h"

namespace {

std::string Describe(const char* function, double x, double ours, double reference) {
  char text[160];
  std::snprintf(text, sizeof text, "%s(%a) = %a, MPFR %a", function, x, ours, reference);
  return text;
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static flowmodel::testsupport::MpfrReference reference;
  for (std::size_t offset = 0; offset + 8 <= size; offset += 8) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | data[offset + static_cast<std::size_t>(i)];
    const double x = std::bit_cast<double>(bits);
    if (x != x) continue;  // NaN in, NaN out: nothing to compare

    const double exp_ours = flowmodel::exact::Exp(x);
    const double exp_reference = reference.Exp(x);
    FUZZ_CHECK(SameBits(exp_ours, exp_reference), Describe("exp", x, exp_ours, exp_reference));

    const double base = x < 0.0 ? -x : x;
    const double pow_ours = flowmodel::exact::PowTwoPointThree(base);
    const double pow_reference = reference.PowTwoPointThree(base);
    FUZZ_CHECK(SameBits(pow_ours, pow_reference),
               Describe("pow2.3", base, pow_ours, pow_reference));
  }
  return 0;
}
