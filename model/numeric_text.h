// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace flowmodel {

// All texts are UTF-8. The decimal separator is always "." and the group
// separator ",", whatever the locale.

// The text a field shows for zero.
inline constexpr std::string_view kZeroText = "0";

// Lenient scan of the number at the start of the text; blanks (space, tab,
// line feed) are skipped anywhere. 0 when no digit is read. Raises
// kOverflow when the number read lies beyond the double range.
double LeadingNumber(std::string_view text);

// Strict conversion of the whole text. Raises kTypeMismatch for a text
// that is not a number and kOverflow for a number beyond the double range.
double ToNumber(std::string_view text);

// ToNumber rounded to the nearest integer, halves to even. Raises what
// ToNumber raises, and kOverflow for a value outside the signed 16-bit range.
std::int16_t ToStateCode(std::string_view text);

// True exactly when ToNumber(text) succeeds.
bool IsNumericText(std::string_view text) noexcept;

}  // namespace flowmodel
