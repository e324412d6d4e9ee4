// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace flowmodel {

// Collects the digits of a decimal number one at a time, as a scanner meets
// them, and turns them into the correctly rounded double.
//
// Only the first kKeptDigits significant digits are stored; any later digit
// only sets a sticky flag when it is non-zero. Every halfway point between
// two adjacent doubles has at most 767 significant digits, so the kept
// digits plus the flag round exactly as the whole text would. That makes a
// text of any length read correctly in time linear in its length.
class DecimalReader {
 public:
  void SetNegative() { negative_ = true; }
  void AddIntegerDigit(char digit);
  void AddFractionDigit(char digit);
  void SetExponentNegative() { exponent_negative_ = true; }
  void AddExponentDigit(char digit);

  bool HasDigits() const { return seen_digit_; }

  // The value read, rounded to nearest. Raises kOverflow when it lies
  // beyond the double range; a value too small for a double becomes a
  // subnormal or a zero of the same sign.
  double Value() const;

 private:
  static constexpr int kKeptDigits = 800;
  // Exponents beyond this are out of any double's reach; clamping keeps
  // the arithmetic on them from overflowing.
  static constexpr std::int64_t kExponentClamp = 1'000'000'000'000;

  void AddSignificant(char digit);

  // Exact when both the digits and the power of ten are exact doubles: then
  // one multiplication or division rounds correctly.
  bool TryExactValue(std::int64_t last_digit_exponent, double& magnitude) const;

  char digits_[kKeptDigits];
  int kept_ = 0;
  std::uint64_t leading_value_ = 0;  // the first up to 19 kept digits
  bool sticky_ = false;
  bool seen_digit_ = false;
  bool negative_ = false;
  // The value is 0.<digits> x 10^scale_ x 10^exponent_.
  std::int64_t scale_ = 0;
  std::int64_t exponent_ = 0;
  bool exponent_negative_ = false;
};

}  // namespace flowmodel
