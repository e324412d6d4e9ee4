// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>

namespace flowmodel {

// The failure codes a calculation can end with; the number is the one the
// error report shows.
enum class ErrorCode : int {
  kInvalidArgument = 5,  // square root of a negative, negative base to a fractional power
  kOverflow = 6,         // result beyond the double range, 0/0, state code out of range
  kDivisionByZero = 11,  // non-zero number divided by zero
  kTypeMismatch = 13,    // a text that is not a number where one is required
};

// Every code a calculation can end with.
inline constexpr ErrorCode kAllErrorCodes[] = {ErrorCode::kInvalidArgument, ErrorCode::kOverflow,
                                               ErrorCode::kDivisionByZero,
                                               ErrorCode::kTypeMismatch};

// The number an error report shows for a code.
constexpr int NumberOf(ErrorCode code) { return static_cast<int>(code); }

// A failed conversion or operation. Raised at the first failing step and
// caught once, at the end of a calculation run. The description is UTF-8.
class CalcError : public std::exception {
 public:
  explicit CalcError(ErrorCode code);

  ErrorCode code() const noexcept { return code_; }
  const std::string& description() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  ErrorCode code_;
  std::string description_;
};

}  // namespace flowmodel
