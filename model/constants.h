// SPDX-License-Identifier: MIT
#pragma once

// The fixed constants of the water and meter equations, as the exact double
// literals the results are defined with.

namespace flowmodel::constants {

inline constexpr double kBoreExpansion = 0.000013;   // 1/℃
inline constexpr double kDensityConstant = 1001.57;  // kg/m3
inline constexpr double kDensityLinear = 0.132549;
inline constexpr double kDensityQuadratic = 0.002916;
inline constexpr double kColumnReferenceDensity = 997.0;  // kg/m3
inline constexpr double kGravity = 9.80665;               // m/s2
inline constexpr double kCoefficientNumerator = 1.77494;  // mm
inline constexpr double kCoefficientFactor = 0.95423973;
inline constexpr double kCircle = 3.1415927;    // not full-precision pi
inline constexpr double kFlowUnitFactor = 0.9;  // 3600 s/h / 4 / 1000 kg/t
inline constexpr double kEnthalpyLinear = 1.00576;
inline constexpr double kEnthalpyQuadratic = 0.00050175;
inline constexpr double kEnthalpyPower = 0.0001113;
inline constexpr double kEnthalpyExponent = 2.3;
inline constexpr double kKcalToKj = 4.1868;

inline constexpr double kMillimetresPerMetre = 1000.0;
inline constexpr double kSquareMillimetresPerSquareMetre = 1000000.0;
inline constexpr double kMegaPerKilo = 1000.0;  // kJ to GJ per t

}  // namespace flowmodel::constants
