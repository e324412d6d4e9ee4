// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace flowmodel {

// A result as shown: rounded to 15 significant digits, then written with
// exactly four decimals (halves away from zero), never in exponent form.
std::string FormatResult(double x);

}  // namespace flowmodel
