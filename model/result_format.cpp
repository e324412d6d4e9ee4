// SPDX-License-Identifier: MIT
#include "model/result_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace flowmodel {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kDecimals = 4;

// Adds one unit in the last place of a string of decimal digits.
void IncrementDecimal(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// |x| x 10^4 rounded to an integer, as decimal digits: first to 15
// significant digits (exact halves to even), then that decimal value to
// the integer with halves away from zero.
std::string ScaledDigits(double magnitude) {
  char buffer[32];
#if defined(__cpp_lib_to_chars)
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                  std::chars_format::scientific, kSignificantDigits - 1)
                        .ptr;
#elif defined(__EMSCRIPTEN__)
  // Emscripten's standard library has no to_chars for doubles; its C
  // library's printf also converts exactly, breaks ties to even and writes
  // "." whatever the locale (musl has no other).
  const char* end =
      buffer + std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
#else
#error "needs std::to_chars for double"
#endif
  // buffer holds d.dddddddddddddde±x
  std::string digits(1, buffer[0]);
  digits.append(buffer + 2, kSignificantDigits - 1);
  const char* exponent_text = buffer + kSignificantDigits + 2;
  if (*exponent_text == '+') ++exponent_text;  // from_chars takes no plus sign
  int exponent = 0;
  std::from_chars(exponent_text, end, exponent);

  // The 15-digit value is digits x 10^(exponent - 14); times 10^4:
  const int shift = exponent - (kSignificantDigits - 1) + kDecimals;
  if (shift >= 0) return digits + std::string(shift, '0');

  const int dropped = -shift;
  if (dropped > kSignificantDigits) return "0";
  std::string kept = digits.substr(0, kSignificantDigits - dropped);
  const bool round_up = digits[kSignificantDigits - dropped] >= '5';
  // push_back rather than assigning "0": GCC 12 gives a false -Wrestrict
  // warning on the assignment in an optimized build.
  if (kept.empty()) kept.push_back('0');
  if (round_up) IncrementDecimal(kept);
  return kept;
}

}  // namespace

std::string FormatResult(double x) {
  // A guarded calculation never yields these; they are named rather than
  // formatted so that no such text can pass for a number.
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";

  std::string digits = x == 0.0 ? "0" : ScaledDigits(std::fabs(x));
  if (digits.size() <= kDecimals) digits.insert(0, kDecimals + 1 - digits.size(), '0');

  // A negative value that rounds to zero shows as plain 0.0000.
  const bool shows_sign = x < 0.0 && digits.find_first_not_of('0') != std::string::npos;
  std::string text = shows_sign ? "-" : "";
  text.append(digits, 0, digits.size() - kDecimals);
  text += '.';
  text.append(digits, digits.size() - kDecimals, kDecimals);
  return text;
}

}  // namespace flowmodel
