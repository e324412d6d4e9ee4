// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <ostream>

#include "model/calc_error.h"

namespace testsupport {

// The code of the CalcError a step raises, or nothing when it succeeds.
template <typename Step>
std::optional<flowmodel::ErrorCode> ErrorCodeOf(Step&& step) {
  try {
    step();
  } catch (const flowmodel::CalcError& error) {
    return error.code();
  }
  return std::nullopt;
}

}  // namespace testsupport

namespace flowmodel {

// Test failures show a code as the number the error report shows.
inline std::ostream& operator<<(std::ostream& out, ErrorCode code) { return out << NumberOf(code); }

}  // namespace flowmodel
