// SPDX-License-Identifier: MIT
// The core's exp and x^2.3 against correctly rounded values fixed in the
// table (computed with GNU MPFR), and the guarded forms' errors. Needs no
// reference library, so every build, the Windows one included, checks the
// same bits.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "error_code.h"
#include "model/calc_error.h"
#include "model/equations.h"
#include "model/exact_exp.h"
#include "model/exact_pow.h"
#include "model/guarded_arithmetic.h"

namespace flowmodel {
namespace {

using testsupport::ErrorCodeOf;

struct KnownValue {
  double x;
  double expected;
};

// Compares bits, so that a -0 or a NaN cannot pass for something else.
::testing::AssertionResult SameBits(double actual, double expected) {
  if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << std::hexfloat << actual << " instead of " << expected;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ExactExp, GivesTheCorrectlyRoundedValue) {
  const KnownValue table[] = {
      // The meter coefficient's exponents: 100 mm, 10 mm, and the bore where
      // the C library's exp with FMA rounds the wrong way.
      {0x1.22ce612183078p-6, 0x1.04959bfaef80ep+0},
      {0x1.6b81f969e3c96p-3, 0x1.31b875ddb9ecap+0},
      {0x1.b29ffa4e0b2e5p-3, 0x1.3c85f280d1ceap+0},
      {1.0, 0x1.5bf0a8b145769p+1},
      {-1.0, 0x1.78b56362cef38p-2},
      // Near 0: a quarter ulp of 1 and just beyond.
      {0x1p-54, 1.0},
      {-0x1p-54, 1.0},
      {-0x1.0000000000001p-54, 0x1.fffffffffffffp-1},
      {0x1p-53, 0x1.0000000000001p+0},
      // Near midpoints, far beyond the fast path's reach (the slow path
      // decides).
      {0x1.7ffffffffffffp-52, 0x1.0000000000002p+0},
      {-0x1.8000000000001p-53, 0x1.ffffffffffffep-1},
      {0x1.f43fffffffc2ep-43, 0x1.00000000003e8p+0},
      {-0x1.2fd1800005a24p-37, 0x1.ffffffffed02fp-1},
      {0x1.7d783f98f21b4p-26, 0x1.0000005f5e1p+0},
      // A published worst case.
      {-0x1.a54105bf235dap+8, 0x1.3254fa1485537p-608},
      // The largest finite result and the first overflow.
      {0x1.62e42fefa39efp+9, 0x1.fffffffffff2ap+1023},
      {0x1.62e42fefa39f0p+9, kInf},
      // Either side of the smallest normal, subnormals, and the last
      // argument that does not vanish.
      {-0x1.6232bdd7abcd2p+9, 0x1.000000000007cp-1022},
      {-0x1.6232bdd7abcd3p+9, 0x0.ffffffffffe7cp-1022},
      {-0x1.74385446d71c3p+9, 0x0.0000000000001p-1022},
      {-0x1.74910d52d3051p+9, 0x0.0000000000001p-1022},
      {-0x1.74910d52d3052p+9, 0.0},
      // Special arguments.
      {0.0, 1.0},
      {-0.0, 1.0},
      {kInf, kInf},
      {-kInf, 0.0},
      {std::numeric_limits<double>::max(), kInf},
      {-std::numeric_limits<double>::max(), 0.0},
  };
  for (const KnownValue& row : table)
    EXPECT_TRUE(SameBits(exact::Exp(row.x), row.expected)) << std::hexfloat << row.x;
  EXPECT_TRUE(std::isnan(exact::Exp(std::numeric_limits<double>::quiet_NaN())));
}

TEST(ExactPow, GivesTheCorrectlyRoundedValueOfXToThePower2Point3) {
  const KnownValue table[] = {
      // Temperatures.
      {95.0, 0x1.14690d99b4b0fp+15},
      {70.0, 0x1.11dee3f8edcaep+14},
      {20.0, 0x1.eb4a8cc48f2e3p+9},
      {600.0, 0x1.2b79223c0f4f7p+21},
      {0.5, 0x1.9fdf8bcce533ep-3},
      {0.001, 0x1.0e5a280c5ad27p-23},
      // Powers of two: the exponent is the double nearest 2.3, a little
      // below it, so 1024^2.3 is just below 2^23.
      {2.0, 0x1.3b2c47bff8328p+2},
      {1024.0, 0x1.ffffffffffff5p+22},
      // Next to 1.
      {1.0, 1.0},
      {0x1.0000000000001p+0, 0x1.0000000000002p+0},
      {0x1.fffffffffffffp-1, 0x1.ffffffffffffep-1},
      {0x1.00000000001b3p+0, 0x1.00000000003e9p+0},
      // Within 2^-21 ulp of a midpoint (found by search; the slow path
      // decides).
      {0x1.bd7f79143e702p+7, 0x1.ea936ab3da762p+17},
      {0x1.f3105132235bap+8, 0x1.881a12b01eeb4p+20},
      {0x1.de4a21eca13f8p+5, 0x1.7d18139200fbfp+13},
      // Subnormal results, and the first that vanishes.
      {0x1p-445, 0x0.5a827999fcf4ap-1022},
      {0x1.8p-460, 0x0.0000000028a81p-1022},
      {0x1p-468, 0.0},
      {std::numeric_limits<double>::denorm_min(), 0.0},
      // The largest results, and the first overflow.
      {0x1.6a09e667f3bcdp+444, 0x1.46499af31aecdp+1022},
      {0x1.fffffffffffffp+444, 0x1.6a09e667f3a6ep+1023},
      {0x1p+445, 0x1.6a09e667f3a7p+1023},
      {0x1p+446, kInf},
      // Special arguments.
      {0.0, 0.0},
      {-0.0, 0.0},
      {kInf, kInf},
  };
  for (const KnownValue& row : table) {
    EXPECT_TRUE(SameBits(exact::PowTwoPointThree(row.x), row.expected)) << std::hexfloat << row.x;
  }
  EXPECT_TRUE(std::isnan(exact::PowTwoPointThree(-1.0)));
  EXPECT_TRUE(std::isnan(exact::PowTwoPointThree(std::numeric_limits<double>::quiet_NaN())));
}

TEST(GuardedExpAndPow, OverflowAndNegativeBasesRaiseUnderflowIsSilent) {
  EXPECT_EQ(ErrorCodeOf([] { guarded::Exp(709.8); }), ErrorCode::kOverflow);
  EXPECT_EQ(guarded::Exp(-800.0), 0.0);
  EXPECT_EQ(ErrorCodeOf([] { guarded::PowTwoPointThree(-1e-300); }), ErrorCode::kInvalidArgument);
  EXPECT_EQ(
      ErrorCodeOf([] { guarded::PowTwoPointThree(-std::numeric_limits<double>::infinity()); }),
      ErrorCode::kInvalidArgument);
  EXPECT_EQ(ErrorCodeOf([] { guarded::PowTwoPointThree(1e135); }), ErrorCode::kOverflow);
  EXPECT_TRUE(SameBits(guarded::PowTwoPointThree(-0.0), 0.0));
  EXPECT_EQ(guarded::PowTwoPointThree(1e-200), 0.0);
}

// The coefficient for this bore came out one bit higher with the C
// library's exp on a processor with FMA than without it.
TEST(GuardedExpAndPow, MeterCoefficientIsTheSameOnEveryMachine) {
  EXPECT_TRUE(SameBits(MeterCoefficient(0x1.0ba38506c2b8cp+3), 0x1.71ebb782a8a5cp+0));
}

}  // namespace
}  // namespace flowmodel
