// SPDX-License-Identifier: MIT
// The core's exp and x^2.3 against GNU MPFR on the hardest known arguments
// and on random ones, through the whole function and through the slow path
// alone (which must be right for any argument, not only the hard ones).
#include <gtest/gtest.h>

#include <mpfr.h>
#include <bit>
#include <cmath>
#include <cstdint>

#include "model/double_double.h"
#include "model/exact_exp.h"
#include "model/exact_pow.h"
#include "model/wide_evaluation.h"
#include "mpfr_reference.h"
#include "seeded_random.h"

namespace flowmodel {
namespace {

using testsupport::MpfrReference;

::testing::AssertionResult SameBits(double actual, double expected) {
  if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << std::hexfloat << actual << " instead of " << expected;
}

// Published worst cases of exp in double precision: arguments whose exact
// exp has at least 45 identical bits after the rounding bit.
constexpr double kExpWorstCases[] = {
    0x1.0122ef37212ebp-1,   0x1.1ac47f9df4a91p-1,   0x1.62e062da73194p-1,   0x1.a86f327f0b17ep-1,
    0x1.fedc746ddf8fap-1,   0x1.008eb56314daap+0,   0x1.35abff3cf7fc5p+0,   0x1.718eb2bca77dp+0,
    0x1.9a47d1ccbcf82p+3,   0x1.c3876eb97a955p+3,   0x1.0003597c6aa83p+4,   0x1.5c56c8ec841b4p+4,
    0x1.ff4e7056395fbp+4,   0x1.007304b0a189dp+5,   0x1.21bc021eeb97ep+5,   -0x1.a3c3fe664b25ep-23,
    -0x1.a4f4c00015a1ap-36, -0x1.a80000000000bp-49, -0x1.ae800000000b5p-45, -0x1.ff171507f8ba5p-30,
    -0x1.b1359ae627ed1p-2,  -0x1.ec8b363292214p-1,  -0x1.ff43ee151a114p+4,  -0x1.a3e5f015da7f8p+6,
    -0x1.a54105bf235dap+8,  -0x1.bd03815c3d67p+8,   -0x1.cfe1414305ccfp+8,  -0x1.d9b3f6c1036aep+8,
    -0x1.f5fc7e29c15a5p+8,  -0x1.fd7473ea3d816p+8,  -0x1.c6cf002959fd5p+8,  -0x1.bba1cad7ab418p+8,
};

// Arguments whose x^2.3 lies within 2^-19 ulp of a midpoint, found by a
// random search with MPFR.
constexpr double kPowHardCases[] = {
    0x1.bd7f79143e702p+7, 0x1.f3105132235bap+8, 0x1.de4a21eca13f8p+5, 0x1.1d8144bff45cdp+6,
    0x1.37d955d91d3f9p+8, 0x1.1d323fdc4884bp+9, 0x1.74000eb09a94bp-2, 0x1.8cacd729bffa9p-2,
    0x1.927d356fb75c3p-5, 0x1.ac28989b6d2acp-2, 0x1.9ee3f861274bp-1,  0x1.ce2fc11a542b4p-2,
};

using Random = ::testsupport::SeededRandom;

// ln m as a pair of doubles, the estimate the slow path of the power starts
// from.
exact::DoubleDouble LogEstimate(double m) {
  mpfr_t value;
  mpfr_init2(value, 200);
  mpfr_set_d(value, m, MPFR_RNDN);
  mpfr_log(value, value, MPFR_RNDN);
  const double hi = mpfr_get_d(value, MPFR_RNDN);
  mpfr_sub_d(value, value, hi, MPFR_RNDN);
  const double lo = mpfr_get_d(value, MPFR_RNDN);
  mpfr_clear(value);
  return {hi, lo};
}

double SlowPow(double x) {
  int exponent = 0;
  const double half_mantissa = std::frexp(x, &exponent);  // in [0.5, 1)
  const double mantissa = 2.0 * half_mantissa;
  return exact::WidePowTwoPointThree(mantissa, exponent - 1, LogEstimate(mantissa));
}

TEST(ExactExpAgainstMpfr, PublishedWorstCases) {
  MpfrReference reference;
  for (double x : kExpWorstCases) {
    const double expected = reference.Exp(x);
    EXPECT_TRUE(SameBits(exact::Exp(x), expected)) << std::hexfloat << x;
    EXPECT_TRUE(SameBits(exact::WideExp(x), expected)) << "slow path, " << std::hexfloat << x;
  }
}

TEST(ExactExpAgainstMpfr, RandomArgumentsOverTheWholeRange) {
  MpfrReference reference;
  Random random(1);
  for (int i = 0; i < 100'000; ++i) {
    const double x = (i & 1) ? random.Uniform(-746.0, 710.0)
                             : ((i & 2) ? random.AnyBelow(710.0) : -random.AnyBelow(746.0));
    ASSERT_TRUE(SameBits(exact::Exp(x), reference.Exp(x))) << std::hexfloat << x;
    if (i % 50 == 0 && (x >= 0x1p-54 || x <= -0x1p-54)) {
      ASSERT_TRUE(SameBits(exact::WideExp(x), reference.Exp(x)))
          << "slow path, " << std::hexfloat << x;
    }
  }
}

TEST(ExactPowAgainstMpfr, HardCases) {
  MpfrReference reference;
  for (double x : kPowHardCases) {
    const double expected = reference.PowTwoPointThree(x);
    EXPECT_TRUE(SameBits(exact::PowTwoPointThree(x), expected)) << std::hexfloat << x;
    EXPECT_TRUE(SameBits(SlowPow(x), expected)) << "slow path, " << std::hexfloat << x;
  }
}

TEST(ExactPowAgainstMpfr, RandomArgumentsOverTheWholeRangeAndTemperatures) {
  MpfrReference reference;
  Random random(2);
  for (int i = 0; i < 30'000; ++i) {
    const double x = (i & 1) ? random.Uniform(0.0, 600.0) : random.AnyBelow(0x1p446);
    ASSERT_TRUE(SameBits(exact::PowTwoPointThree(x), reference.PowTwoPointThree(x)))
        << std::hexfloat << x;
    if (i % 50 == 0 && x >= 0x1p-468) {
      ASSERT_TRUE(SameBits(SlowPow(x), reference.PowTwoPointThree(x)))
          << "slow path, " << std::hexfloat << x;
    }
  }
}

}  // namespace
}  // namespace flowmodel
