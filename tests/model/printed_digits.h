// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>

// A value rounded to as many significant digits as a reference figure has,
// in %g form, so that a computed double compares with a figure known to
// that many digits.
inline std::string ToPrintedDigits(double value, const std::string& printed) {
  int significant = 0;
  bool leading = true;
  for (char c : printed) {
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++significant;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", significant, value);
  return buffer;
}
