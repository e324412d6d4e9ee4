#include "equations.h"

#include <cmath>

#include "calc_error.h"
#include "constants.h"
#include "guarded_arithmetic.h"

namespace flowmodel {

using namespace constants;
using guarded::Add;
using guarded::Div;
using guarded::Mul;
using guarded::Sqrt;
using guarded::Sub;

// Each line below is one rounded operation; the order of the lines is the
// order in which failures are detected.

double ExpandedBore(double d0, double t1) {
  const double a = Mul(t1, kBoreExpansion);
  const double b = Add(1.0, a);
  return Mul(b, d0);
}

double WaterDensity(double t1) {
  const double a = Mul(kDensityLinear, t1);
  const double b = Sub(kDensityConstant, a);
  const double e = Mul(Mul(kDensityQuadratic, t1), t1);
  return Sub(b, e);
}

double ColumnCorrection(double dt, double rho) {
  const double a = Div(dt, kMillimetresPerMetre);
  const double b = Div(a, Sqrt(2.0));
  const double d = Sub(kColumnReferenceDensity, rho);
  const double e = Mul(b, d);
  return Mul(e, kGravity);
}

double ApplyStateCorrection(Direction direction, std::int16_t state, double dp, double c) {
  const bool subtract = (direction == Direction::kFindFlow) ? state == 2 : state == 3;
  const bool add = (direction == Direction::kFindFlow) ? state == 3 : state == 2;
  if (subtract) return Sub(dp, c);
  if (add) return Add(dp, c);
  return dp;
}

double MeterCoefficient(double dt) {
  const double q = Div(kCoefficientNumerator, dt);
  const double x = guarded::Exp(q);
  // The closing two products are plain arithmetic with one overflow test
  // after both; x is finite and positive here, so only K can overflow.
  const double y = x * kCoefficientFactor;
  const double k = y * std::sqrt(1.5);
  if (std::isinf(k)) throw CalcError(ErrorCode::kOverflow);
  return k;
}

double VelocityFromDp(double k, double dp, double rho) {
  const double q = Div(dp, rho);
  const double r = Sqrt(q);
  return Mul(k, r);
}

namespace {

// ((Dt x Dt) x pi) x rho, shared by both directions of the flow formula.
double SquareBoreTimesDensity(double dt, double rho) {
  const double a = Mul(dt, dt);
  const double b = Mul(a, kCircle);
  return Mul(b, rho);
}

}  // namespace

double MassFlowFromVelocity(double dt, double rho, double v) {
  const double d = SquareBoreTimesDensity(dt, rho);
  const double e = Mul(d, v);
  const double f = Mul(e, kFlowUnitFactor);
  return Div(f, kSquareMillimetresPerSquareMetre);
}

double VelocityFromMassFlow(double q, double dt, double rho) {
  const double n = Mul(q, kSquareMillimetresPerSquareMetre);
  const double d = SquareBoreTimesDensity(dt, rho);
  const double e = Mul(d, kFlowUnitFactor);
  return Div(n, e);
}

double DpFromVelocity(double v, double k, double rho) {
  const double a = Mul(v, v);
  const double b = Mul(k, k);
  const double d = Div(a, b);
  return Mul(d, rho);
}

double EnthalpyDifference(double t1, double t2) {
  const double a = Mul(std::fabs(Sub(t1, t2)), kEnthalpyLinear);
  const double b = Mul(std::fabs(Sub(Mul(t1, t1), Mul(t2, t2))), kEnthalpyQuadratic);
  const double e = Sub(a, b);
  const double p = guarded::Pow(t1, kEnthalpyExponent);
  const double s = guarded::Pow(t2, kEnthalpyExponent);
  const double f = Mul(kEnthalpyPower, std::fabs(Sub(p, s)));
  const double g = Add(e, f);
  return Mul(g, kKcalToKj);
}

double HeatRate(double q, double dh) {
  const double a = Mul(q, dh);
  return Div(a, kMegaPerKilo);
}

}  // namespace flowmodel
