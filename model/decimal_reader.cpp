#include "decimal_reader.h"

#include <charconv>
#include <system_error>

#include "calc_error.h"

namespace flowmodel {

void DecimalReader::AddSignificant(char digit) {
  if (kept_ < kKeptDigits) {
    digits_[kept_++] = digit;
  } else if (digit != '0') {
    sticky_ = true;
  }
}

void DecimalReader::AddIntegerDigit(char digit) {
  seen_digit_ = true;
  if (kept_ == 0 && digit == '0') return;  // leading zero
  AddSignificant(digit);
  ++scale_;
}

void DecimalReader::AddFractionDigit(char digit) {
  seen_digit_ = true;
  if (kept_ == 0 && digit == '0') {
    --scale_;  // zero between the point and the first significant digit
    return;
  }
  AddSignificant(digit);
}

void DecimalReader::AddExponentDigit(char digit) {
  exponent_ = exponent_ * 10 + (digit - '0');
  if (exponent_ > kExponentClamp) exponent_ = kExponentClamp;
}

double DecimalReader::Value() const {
  const double zero = negative_ ? -0.0 : 0.0;
  if (kept_ == 0) return zero;

  // Position of the leading digit: the value lies in [10^(e-1), 10^e).
  const std::int64_t e = scale_ + (exponent_negative_ ? -exponent_ : exponent_);
  if (e > 310) throw CalcError(kOverflow);  // at least 1e309
  if (e < -330) return zero;                // below 1e-330, under half the least subnormal

  // Canonical text: the kept digits, a sticky 1, and the exponent of the
  // last digit.
  char text[kKeptDigits + 32];
  int length = 0;
  for (int i = 0; i < kept_; ++i) text[length++] = digits_[i];
  if (sticky_) text[length++] = '1';
  const std::int64_t last_digit_exponent = e - length;
  text[length++] = 'e';
  const auto written = std::to_chars(text + length, text + sizeof text, last_digit_exponent);
  length = static_cast<int>(written.ptr - text);

  double magnitude = 0.0;
  const auto parsed = std::from_chars(text, text + length, magnitude);
  if (parsed.ec == std::errc::result_out_of_range) {
    if (e > 0) throw CalcError(kOverflow);
    return zero;
  }
  return negative_ ? -magnitude : magnitude;
}

}  // namespace flowmodel
