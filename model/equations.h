// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace flowmodel {

// Water and meter equations. Each evaluates its formula in one fixed
// grouping, one rounding per operation: + - x / and the square root by IEEE
// arithmetic, e^x and x^2.3 by the core's own correctly rounded functions
// (exact_exp.h, exact_pow.h), never the C library's. Every result is
// therefore the same to the last bit on every machine and compiler that
// keeps IEEE double arithmetic without contraction or extended precision.
// Each raises CalcError at the first operation that fails (see
// guarded_arithmetic.h).
//
// Symbols: d0 the pipe bore and dt the bore expanded at t1 (mm), t1 and t2
// the two temperatures (℃), rho the water density (kg/m3), dp a
// differential pressure (Pa), dh an enthalpy difference (kJ/kg).

enum class Direction {
  kFindFlow,          // measured differential pressure to the value used for flow
  kFindDiffPressure,  // differential pressure from flow to the value the meter shows
};

double ExpandedBore(double d0, double t1);                               // mm
double WaterDensity(double t1);                                          // kg/m3
double ColumnCorrection(double dt, double rho);                          // Pa
double MeterCoefficient(double dt);                                      // dimensionless
double VelocityFromDp(double coefficient, double dp, double rho);        // m/s
double MassFlowFromVelocity(double dt, double rho, double velocity);     // t/h
double VelocityFromMassFlow(double mass_flow, double dt, double rho);    // m/s
double DpFromVelocity(double velocity, double coefficient, double rho);  // Pa
double EnthalpyDifference(double t1, double t2);                         // kJ/kg
double HeatRate(double mass_flow, double dh);                            // GJ/h

// State 2 and 3 subtract or add the column correction, depending on the
// direction; every other state leaves dp unchanged.
double ApplyStateCorrection(Direction direction, std::int16_t state, double dp, double correction);

}  // namespace flowmodel
