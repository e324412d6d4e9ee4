#include "calc_error.h"

namespace flowmodel {

std::string DescriptionOf(int code) {
  switch (code) {
    case kInvalidArgument: return "无效的参数";
    case kOverflow: return "溢出";
    case kDivisionByZero: return "除数为零";
    case kTypeMismatch: return "类型不匹配";
    default: return {};
  }
}

CalcError::CalcError(int code) : code_(code), description_(DescriptionOf(code)) {}

}  // namespace flowmodel
