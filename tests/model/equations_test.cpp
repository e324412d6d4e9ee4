// SPDX-License-Identifier: MIT
#include "model/equations.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "error_code.h"
#include "model/calc_error.h"
#include "printed_digits.h"

namespace flowmodel {
namespace {

using testsupport::ErrorCodeOf;

#define EXPECT_PRINTED(value, printed) EXPECT_EQ(ToPrintedDigits((value), (printed)), (printed))

struct BoreCase {
  double t1;
  const char* dt;
  const char* rho;
  const char* c;
  const char* k;
};

TEST(Equations, BoreDensityCorrectionAndCoefficientAtTwoTemperatures) {
  const BoreCase cases[] = {
      {20.0, "100.026", "997.75262", "-0.52202864521", "1.18962364288"},
      {95.0, "100.1235", "962.660945", "23.8413058881", "1.18960308657"},
  };
  for (const BoreCase& row : cases) {
    SCOPED_TRACE(row.t1);
    const double dt = ExpandedBore(100.0, row.t1);
    const double rho = WaterDensity(row.t1);
    EXPECT_PRINTED(dt, row.dt);
    EXPECT_PRINTED(rho, row.rho);
    EXPECT_PRINTED(ColumnCorrection(dt, rho), row.c);
    EXPECT_PRINTED(MeterCoefficient(dt), row.k);
  }
  // The linear term comes off first: taking the quadratic one off first
  // gives 995.865413, one bit lower.
  EXPECT_EQ(WaterDensity(27.0), 995.8654130000001);
}

// D0 = 100 mm, t1 = 95 ℃, t2 = 70 ℃ throughout.
struct Pipe {
  double dt = ExpandedBore(100.0, 95.0);
  double rho = WaterDensity(95.0);
  double c = ColumnCorrection(dt, rho);
  double k = MeterCoefficient(dt);
};

TEST(Equations, FindFlowChainForEachState) {
  struct Row {
    std::int16_t state;
    const char* dp_used;
    const char* q;
  };
  const Row rows[] = {{1, "1000", "33.0828711052"},
                      {2, "976.158694112", "32.6861226649"},
                      {3, "1023.84130589", "33.4749175692"}};
  const Pipe p;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    const double dp = ApplyStateCorrection(Direction::kFindFlow, row.state, 1000.0, p.c);
    const double v = VelocityFromDp(p.k, dp, p.rho);
    EXPECT_PRINTED(dp, row.dp_used);
    EXPECT_PRINTED(MassFlowFromVelocity(p.dt, p.rho, v), row.q);
  }
  const double v = VelocityFromDp(p.k, 1000.0, p.rho);
  const double q = MassFlowFromVelocity(p.dt, p.rho, v);
  const double dh = EnthalpyDifference(95.0, 70.0);
  EXPECT_PRINTED(v, "1.2124543776");
  EXPECT_PRINTED(dh, "104.926643839");
  EXPECT_PRINTED(HeatRate(q, dh), "3.47127463363");
}

TEST(Equations, FindDiffPressureChainForEachState) {
  struct Row {
    std::int16_t state;
    const char* dp;
  };
  const Row rows[] = {{1, "822.311045198"}, {2, "846.152351086"}, {3, "798.46973931"}};
  const Pipe p;
  const double v = VelocityFromMassFlow(30.0, p.dt, p.rho);
  EXPECT_PRINTED(v, "1.09947021261");
  EXPECT_PRINTED(HeatRate(30.0, EnthalpyDifference(95.0, 70.0)), "3.14779931517");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    const double dp = DpFromVelocity(v, p.k, p.rho);
    EXPECT_PRINTED(ApplyStateCorrection(Direction::kFindDiffPressure, row.state, dp, p.c), row.dp);
  }
}

TEST(Equations, StateCorrectionDependsOnDirection) {
  struct Row {
    Direction direction;
    std::int16_t state;
    double expected;
  };
  const Row rows[] = {
      {Direction::kFindFlow, 2, 990.0},
      {Direction::kFindFlow, 3, 1010.0},
      {Direction::kFindDiffPressure, 2, 1010.0},
      {Direction::kFindDiffPressure, 3, 990.0},
      {Direction::kFindFlow, 0, 1000.0},
      {Direction::kFindFlow, 1, 1000.0},
      {Direction::kFindFlow, -2, 1000.0},
      {Direction::kFindDiffPressure, 4, 1000.0},
      {Direction::kFindDiffPressure, 32767, 1000.0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ApplyStateCorrection(row.direction, row.state, 1000.0, 10.0), row.expected)
        << "state " << row.state;
  }
}

TEST(Equations, EnthalpyDifferenceIsSymmetricAndZeroForEqualTemperatures) {
  EXPECT_EQ(EnthalpyDifference(95.0, 70.0), EnthalpyDifference(70.0, 95.0));
  EXPECT_EQ(EnthalpyDifference(42.5, 42.5), 0.0);
  EXPECT_EQ(HeatRate(33.0, EnthalpyDifference(42.5, 42.5)), 0.0);
  // Zero to the power 2.3 is zero, and so is a negative zero.
  EXPECT_EQ(EnthalpyDifference(0.0, 0.0), 0.0);
  EXPECT_EQ(EnthalpyDifference(-0.0, 0.0), 0.0);
}

TEST(Equations, FailuresCarryTheCodeOfTheFirstFailingOperation) {
  const double huge = std::numeric_limits<double>::max();
  struct Row {
    const char* what;
    std::function<void()> step;
    ErrorCode code;
  };
  const Row rows[] = {
      {"negative t1 in the power", [] { EnthalpyDifference(-5.0, 70.0); },
       ErrorCode::kInvalidArgument},
      {"negative t2 in the power", [] { EnthalpyDifference(95.0, -0.5); },
       ErrorCode::kInvalidArgument},
      {"t1 squared overflows before the power", [] { EnthalpyDifference(1e200, -5.0); },
       ErrorCode::kOverflow},
      // The squares come before the powers: a negative t2 whose square
      // overflows raises kOverflow, not the power's kInvalidArgument.
      {"t2 squared overflows before the power", [] { EnthalpyDifference(95.0, -1e200); },
       ErrorCode::kOverflow},
      {"negative dp under the root", [] { VelocityFromDp(1.19, -1.0, 962.0); },
       ErrorCode::kInvalidArgument},
      {"zero bore", [] { MeterCoefficient(0.0); }, ErrorCode::kDivisionByZero},
      {"negative zero bore", [] { MeterCoefficient(-0.0); }, ErrorCode::kDivisionByZero},
      {"exponential beyond range", [] { MeterCoefficient(1.77494 / 709.9); }, ErrorCode::kOverflow},
      {"exponential fits, product does not", [] { MeterCoefficient(1.77494 / 709.7); },
       ErrorCode::kOverflow},
      {"zero over zero", [] { VelocityFromDp(1.19, 0.0, 0.0); }, ErrorCode::kOverflow},
      {"non-zero over zero", [] { VelocityFromDp(1.19, 1.0, 0.0); }, ErrorCode::kDivisionByZero},
      {"zero-bore velocity", [] { VelocityFromMassFlow(30.0, 0.0, 962.0); },
       ErrorCode::kDivisionByZero},
      {"zero coefficient", [] { DpFromVelocity(1.0, 0.0, 962.0); }, ErrorCode::kDivisionByZero},
      {"area overflows", [] { MassFlowFromVelocity(1e200, 962.0, 1.0); }, ErrorCode::kOverflow},
      {"flow scaling overflows", [=] { VelocityFromMassFlow(huge, 100.0, 962.0); },
       ErrorCode::kOverflow},
      {"bore expansion overflows", [=] { ExpandedBore(huge, 95.0); }, ErrorCode::kOverflow},
      {"density overflows", [] { WaterDensity(1e160); }, ErrorCode::kOverflow},
      {"correction overflows only at its last product", [=] { ColumnCorrection(huge, 0.0); },
       ErrorCode::kOverflow},
      {"correction overflows", [=] { ApplyStateCorrection(Direction::kFindFlow, 3, huge, huge); },
       ErrorCode::kOverflow},
      {"heat rate overflows", [=] { HeatRate(huge, 2.0); }, ErrorCode::kOverflow},
  };
  for (const Row& row : rows) EXPECT_EQ(ErrorCodeOf(row.step), row.code) << row.what;
}

TEST(Equations, EdgeValuesThatMustNotFail) {
  // A negative zero under the root is not below zero.
  EXPECT_EQ(VelocityFromDp(1.19, -0.0, 962.0), 0.0);
  // Underflow is silent.
  EXPECT_EQ(ExpandedBore(DBL_TRUE_MIN, 0.0), DBL_TRUE_MIN);
  EXPECT_EQ(HeatRate(DBL_TRUE_MIN, 0.5), 0.0);
  // A large bore makes the exponential tend to one; a negative bore takes
  // it below one.
  const double limit = 0.95423973 * std::sqrt(1.5);
  EXPECT_EQ(MeterCoefficient(1e300), limit);
  EXPECT_LT(MeterCoefficient(-100.0), limit);
}

// The mass flow of a find-flow run, fed back unrounded to a
// find-differential-pressure run, gives back the measured differential
// pressure to within a few units in the last place.
TEST(Equations, FlowAndDifferentialPressureRoundTrip) {
  for (double d0 : {15.0, 50.0, 100.0, 250.0, 1200.0}) {
    for (double t1 : {0.0, 4.0, 20.0, 60.0, 95.0, 150.0}) {
      for (std::int16_t state : {1, 2, 3}) {
        for (double dp : {1000.0, 65000.0}) {  // above any correction here
          const double dt = ExpandedBore(d0, t1);
          const double rho = WaterDensity(t1);
          const double c = ColumnCorrection(dt, rho);
          const double k = MeterCoefficient(dt);
          const double used = ApplyStateCorrection(Direction::kFindFlow, state, dp, c);
          const double q = MassFlowFromVelocity(dt, rho, VelocityFromDp(k, used, rho));
          const double back =
              ApplyStateCorrection(Direction::kFindDiffPressure, state,
                                   DpFromVelocity(VelocityFromMassFlow(q, dt, rho), k, rho), c);
          const double scale = std::fmax(std::fabs(dp), std::fabs(c));
          EXPECT_NEAR(back, dp, 8 * DBL_EPSILON * scale)
              << "D0 " << d0 << " t1 " << t1 << " state " << state << " dp " << dp;
        }
      }
    }
  }
}

}  // namespace
}  // namespace flowmodel
