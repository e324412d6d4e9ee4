// SPDX-License-Identifier: MIT
#include "model/rounding_check.h"

#include <limits>

namespace flowmodel::exact {

// Rounding on the subnormal grid, where the spacing is fixed at 2^-1074,
// not 53 bits below the leading bit: m x 2^scale is counted in units of
// 2^-1074, split into the nearest integer and a fraction, and the fraction
// must be clearly away from one half.
bool TryRoundSubnormal(DoubleDouble m, int scale, double relative_error, double& result) {
  constexpr int kSubnormalUnitExponent = -1074;  // the spacing of subnormals
  const double to_units = TwoTo(scale - kSubnormalUnitExponent);
  const double high = m.hi * to_units;  // exact; at most 2^52
  const double low = m.lo * to_units;
  constexpr double kIntegerShift = 0x1p52;
  const double nearest = (high + kIntegerShift) - kIntegerShift;
  const double fraction = (high - nearest) + low;  // the subtraction is exact
  const double bound = 2.0 * relative_error * high + 0x1p-50;
  double units = nearest;
  if (fraction > 0.5 + bound) {
    units += 1.0;
  } else if (fraction < -0.5 - bound) {
    units -= 1.0;
  } else if (fraction > 0.5 - bound || fraction < -0.5 + bound) {
    return false;
  }
  result = units * std::numeric_limits<double>::denorm_min();  // exact
  return true;
}

}  // namespace flowmodel::exact
