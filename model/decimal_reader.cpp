// SPDX-License-Identifier: MIT
#include "model/decimal_reader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "model/calc_error.h"

namespace flowmodel {

namespace {

constexpr int kExactDigits = 19;  // always fits in 64 bits
constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::int64_t kLargestExactPower = 22;

}  // namespace

void DecimalReader::AddSignificant(char digit) {
  if (kept_ < kExactDigits)
    leading_value_ = leading_value_ * 10 + static_cast<unsigned>(digit - '0');
  if (kept_ < kKeptDigits) {
    digits_[kept_++] = digit;
  } else if (digit != '0') {
    sticky_ = true;
  }
}

void DecimalReader::AddIntegerDigit(char digit) {
  seen_digit_ = true;
  // Zeros before the first significant digit neither count nor scale.
  if (kept_ == 0 && digit == '0') return;
  AddSignificant(digit);
  ++scale_;
}

void DecimalReader::AddFractionDigit(char digit) {
  seen_digit_ = true;
  // A zero between the point and the first significant digit only moves it.
  if (kept_ == 0 && digit == '0') {
    --scale_;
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
  if (e > 310) throw CalcError(ErrorCode::kOverflow);  // at least 1e309
  if (e < -330) return zero;  // below 1e-330, under half the least subnormal

  double magnitude = 0.0;
  if (TryExactValue(e - kept_, magnitude)) return negative_ ? -magnitude : magnitude;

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

#if defined(__cpp_lib_to_chars)
  const auto parsed = std::from_chars(text, text + length, magnitude);
  if (parsed.ec == std::errc::result_out_of_range) {
    if (e > 0) throw CalcError(ErrorCode::kOverflow);
    return zero;
  }
#elif defined(__EMSCRIPTEN__)
  // Emscripten's standard library has no from_chars for doubles; its C
  // library's strtod rounds correctly too, reads "." whatever the locale
  // (musl has no other), and gives inf or 0 out of range.
  text[length] = '\0';
  magnitude = std::strtod(text, nullptr);
  if (std::isinf(magnitude)) throw CalcError(ErrorCode::kOverflow);
  if (magnitude == 0.0) return zero;
#else
#error "needs std::from_chars for double"
#endif
  return negative_ ? -magnitude : magnitude;
}

bool DecimalReader::TryExactValue(std::int64_t last_digit_exponent, double& magnitude) const {
  if (sticky_ || kept_ > kExactDigits || leading_value_ > kLargestExactInteger) return false;
  if (last_digit_exponent < -kLargestExactPower || last_digit_exponent > kLargestExactPower) {
    return false;
  }
  const double digits = static_cast<double>(leading_value_);
  magnitude = last_digit_exponent >= 0 ? digits * kExactPowersOfTen[last_digit_exponent]
                                       : digits / kExactPowersOfTen[-last_digit_exponent];
  return true;
}

}  // namespace flowmodel
