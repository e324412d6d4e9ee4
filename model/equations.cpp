// SPDX-License-Identifier: MIT
#include "model/equations.h"

#include <cmath>

#include "model/calc_error.h"
#include "model/constants.h"
#include "model/exact_pow.h"
#include "model/guarded_arithmetic.h"

namespace flowmodel {

using namespace constants;

static_assert(kEnthalpyExponent == exact::kPowerExponent,
              "the heat term's power is the core's own x^2.3");
using guarded::Add;
using guarded::Div;
using guarded::Mul;
using guarded::Sqrt;
using guarded::Sub;

// Each line below is one rounded operation; a square root of a constant
// (Sqrt(2.0), std::sqrt(1.5)) is one more, correctly rounded as IEEE
// requires, and an absolute value does not round. The order of the lines is
// the order in which failures are detected.

double ExpandedBore(double d0, double t1) {
  const double expansion = Mul(t1, kBoreExpansion);
  const double factor = Add(1.0, expansion);
  return Mul(factor, d0);
}

double WaterDensity(double t1) {
  const double linear = Mul(kDensityLinear, t1);
  const double after_linear = Sub(kDensityConstant, linear);
  const double quadratic_t1 = Mul(kDensityQuadratic, t1);
  const double quadratic = Mul(quadratic_t1, t1);
  return Sub(after_linear, quadratic);
}

double ColumnCorrection(double dt, double rho) {
  const double bore_metres = Div(dt, kMillimetresPerMetre);
  const double column_height = Div(bore_metres, Sqrt(2.0));
  const double density_deficit = Sub(kColumnReferenceDensity, rho);
  const double column_mass = Mul(column_height, density_deficit);
  return Mul(column_mass, kGravity);
}

double ApplyStateCorrection(Direction direction, std::int16_t state, double dp, double correction) {
  const bool subtract = (direction == Direction::kFindFlow) ? state == 2 : state == 3;
  const bool add = (direction == Direction::kFindFlow) ? state == 3 : state == 2;
  if (subtract) return Sub(dp, correction);
  if (add) return Add(dp, correction);
  return dp;
}

double MeterCoefficient(double dt) {
  const double exponent = Div(kCoefficientNumerator, dt);
  const double growth = guarded::Exp(exponent);
  // The closing two products are plain arithmetic with one overflow test
  // after both; the growth is finite and positive here, so only the
  // coefficient can overflow.
  const double scaled = growth * kCoefficientFactor;
  const double coefficient = scaled * std::sqrt(1.5);
  if (std::isinf(coefficient)) throw CalcError(ErrorCode::kOverflow);
  return coefficient;
}

double VelocityFromDp(double coefficient, double dp, double rho) {
  const double head = Div(dp, rho);
  const double root = Sqrt(head);
  return Mul(coefficient, root);
}

namespace {

// ((Dt x Dt) x pi) x rho, shared by both directions of the flow formula.
double SquareBoreTimesDensity(double dt, double rho) {
  const double bore_squared = Mul(dt, dt);
  const double times_circle = Mul(bore_squared, kCircle);
  return Mul(times_circle, rho);
}

}  // namespace

double MassFlowFromVelocity(double dt, double rho, double velocity) {
  const double bore_density = SquareBoreTimesDensity(dt, rho);
  const double flow_raw = Mul(bore_density, velocity);
  const double flow_scaled = Mul(flow_raw, kFlowUnitFactor);
  return Div(flow_scaled, kSquareMillimetresPerSquareMetre);
}

double VelocityFromMassFlow(double mass_flow, double dt, double rho) {
  const double flow_scaled = Mul(mass_flow, kSquareMillimetresPerSquareMetre);
  const double bore_density = SquareBoreTimesDensity(dt, rho);
  const double flow_per_velocity = Mul(bore_density, kFlowUnitFactor);
  return Div(flow_scaled, flow_per_velocity);
}

double DpFromVelocity(double velocity, double coefficient, double rho) {
  const double velocity_squared = Mul(velocity, velocity);
  const double coefficient_squared = Mul(coefficient, coefficient);
  const double head = Div(velocity_squared, coefficient_squared);
  return Mul(head, rho);
}

double EnthalpyDifference(double t1, double t2) {
  const double difference = Sub(t1, t2);
  const double linear = Mul(std::fabs(difference), kEnthalpyLinear);
  const double t1_squared = Mul(t1, t1);
  const double t2_squared = Mul(t2, t2);
  const double squares_difference = Sub(t1_squared, t2_squared);
  const double quadratic = Mul(std::fabs(squares_difference), kEnthalpyQuadratic);
  const double polynomial = Sub(linear, quadratic);
  const double t1_power = guarded::PowTwoPointThree(t1);
  const double t2_power = guarded::PowTwoPointThree(t2);
  const double powers_difference = Sub(t1_power, t2_power);
  const double power_term = Mul(kEnthalpyPower, std::fabs(powers_difference));
  const double kilocalories = Add(polynomial, power_term);
  return Mul(kilocalories, kKcalToKj);
}

double HeatRate(double mass_flow, double dh) {
  const double product = Mul(mass_flow, dh);
  return Div(product, kMegaPerKilo);
}

}  // namespace flowmodel
