// SPDX-License-Identifier: MIT
#include "model/calc_error.h"

namespace flowmodel {
namespace {

std::string DescriptionOf(ErrorCode code) {
  switch (code) {
    case ErrorCode::kInvalidArgument: return "无效的参数";
    case ErrorCode::kOverflow: return "溢出";
    case ErrorCode::kDivisionByZero: return "除数为零";
    case ErrorCode::kTypeMismatch: return "类型不匹配";
  }
  return {};
}

}  // namespace

CalcError::CalcError(ErrorCode code) : code_(code), description_(DescriptionOf(code)) {}

}  // namespace flowmodel
