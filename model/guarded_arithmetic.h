// SPDX-License-Identifier: MIT
#pragma once

// Double arithmetic that raises CalcError instead of producing an infinity,
// a NaN or an undefined result. Each helper is exactly one correctly
// rounded operation: an IEEE operation, or the core's own exponential and
// power (exact_exp.h, exact_pow.h), so a formula written with them keeps
// its grouping and gives the same bits everywhere. Underflow is not an
// error: results become subnormal or zero.

#include <cmath>

#include "model/calc_error.h"
#include "model/exact_exp.h"
#include "model/exact_pow.h"

namespace flowmodel::guarded {

inline double Finite(double r) {
  if (std::isinf(r)) throw CalcError(ErrorCode::kOverflow);
  return r;
}

inline double Add(double a, double b) { return Finite(a + b); }
inline double Sub(double a, double b) { return Finite(a - b); }
inline double Mul(double a, double b) { return Finite(a * b); }

inline double Div(double a, double b) {
  if (b == 0.0) throw CalcError(a == 0.0 ? ErrorCode::kOverflow : ErrorCode::kDivisionByZero);
  return Finite(a / b);
}

// A negative zero is not below zero: its root is -0.
inline double Sqrt(double x) {
  if (x < 0.0) throw CalcError(ErrorCode::kInvalidArgument);
  return std::sqrt(x);
}

inline double Exp(double x) { return Finite(exact::Exp(x)); }

// base^2.3. A negative base (not -0) has no real power with a fractional
// exponent.
inline double PowTwoPointThree(double base) {
  if (base < 0.0) throw CalcError(ErrorCode::kInvalidArgument);
  return Finite(exact::PowTwoPointThree(base));
}

}  // namespace flowmodel::guarded
