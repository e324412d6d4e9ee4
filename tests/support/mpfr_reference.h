// SPDX-License-Identifier: MIT
#pragma once

// The reference the exact functions are checked against: GNU MPFR, which
// rounds its results correctly by construction. Test-only; the core never
// links it.

#include <mpfr.h>

#include "model/exact_pow.h"

namespace flowmodel::testsupport {

// MPFR values with the double's precision and exponent range, so that
// rounding, overflow and subnormals come out as for a double.
class MpfrReference {
 public:
  MpfrReference() {
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_inits2(53, x_, y_, exponent_, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(exponent_, exact::kPowerExponent, MPFR_RNDN);
  }
  // MPFR's caches of constants go too, so that leak checks see nothing.
  ~MpfrReference() {
    mpfr_clears(x_, y_, exponent_, static_cast<mpfr_ptr>(nullptr));
    mpfr_free_cache();
  }
  MpfrReference(const MpfrReference&) = delete;
  MpfrReference& operator=(const MpfrReference&) = delete;

  double Exp(double x) {
    mpfr_set_d(x_, x, MPFR_RNDN);
    const int ternary = mpfr_exp(y_, x_, MPFR_RNDN);
    mpfr_subnormalize(y_, ternary, MPFR_RNDN);
    return mpfr_get_d(y_, MPFR_RNDN);
  }

  double PowTwoPointThree(double x) {
    mpfr_set_d(x_, x, MPFR_RNDN);
    const int ternary = mpfr_pow(y_, x_, exponent_, MPFR_RNDN);
    mpfr_subnormalize(y_, ternary, MPFR_RNDN);
    return mpfr_get_d(y_, MPFR_RNDN);
  }

 private:
  mpfr_t x_;
  mpfr_t y_;
  mpfr_t exponent_;
};

}  // namespace flowmodel::testsupport
