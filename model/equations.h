#pragma once

#include <cstdint>

namespace flowmodel {

// Water and meter equations. Each evaluates its formula in the documented
// grouping, one rounding per operation, and raises CalcError at the first
// operation that fails (see guarded_arithmetic.h).

enum class Direction {
  kFindFlow,          // measured differential pressure to the value used for flow
  kFindDiffPressure,  // differential pressure from flow to the value the meter shows
};

double ExpandedBore(double d0, double t1);                     // mm
double WaterDensity(double t1);                                // kg/m3
double ColumnCorrection(double dt, double rho);                // Pa
double MeterCoefficient(double dt);                            // dimensionless
double VelocityFromDp(double k, double dp, double rho);        // m/s
double MassFlowFromVelocity(double dt, double rho, double v);  // t/h
double VelocityFromMassFlow(double q, double dt, double rho);  // m/s
double DpFromVelocity(double v, double k, double rho);         // Pa
double EnthalpyDifference(double t1, double t2);               // kJ/kg
double HeatRate(double q, double dh);                          // GJ/h

// State 2 and 3 subtract or add the column correction, depending on the
// direction; every other state leaves dp unchanged.
double ApplyStateCorrection(Direction direction, std::int16_t state, double dp, double c);

}  // namespace flowmodel
