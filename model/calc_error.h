#pragma once

#include <exception>
#include <string>

namespace flowmodel {

// The failure codes a calculation can end with.
enum ErrorCode : int {
  kInvalidArgument = 5,  // square root of a negative, negative base to a fractional power
  kOverflow = 6,         // result beyond the double range, 0/0, state code out of range
  kDivisionByZero = 11,  // non-zero number divided by zero
  kTypeMismatch = 13,    // a text that is not a number where one is required
};

// A failed conversion or operation. Raised at the first failing step and
// caught once, at the end of a calculation run. The description is UTF-8.
class CalcError : public std::exception {
 public:
  explicit CalcError(int code);

  int code() const noexcept { return code_; }
  const std::string& description() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  int code_;
  std::string description_;
};

// The user-facing description of a code; empty for a code the program never raises.
std::string DescriptionOf(int code);

}  // namespace flowmodel
