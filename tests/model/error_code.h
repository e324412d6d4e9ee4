#pragma once

#include "calc_error.h"

// The code of the CalcError a step raises, or 0 when it succeeds.
template <typename Step>
int ErrorCodeOf(Step&& step) {
  try {
    step();
  } catch (const flowmodel::CalcError& error) {
    return error.code();
  }
  return 0;
}
