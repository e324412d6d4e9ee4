// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace velmora {

// One control switched on or off when a mode is applied.
struct EnableStep {
  std::string_view control;  // control key, as in the control table
  bool enabled;
};

// Each mode enables its own input field, result field and compute button and
// disables the other mode's, in this order.
inline constexpr std::array<EnableStep, 6> kFindDiffPressureMode = {{
    {"Text1(9)", false},
    {"Text1(10)", false},
    {"Command1", false},
    {"Command2", true},
    {"Text1(7)", true},
    {"Text1(8)", true},
}};

inline constexpr std::array<EnableStep, 6> kFindFlowMode = {{
    {"Text1(7)", false},
    {"Text1(8)", false},
    {"Command1", true},
    {"Command2", false},
    {"Text1(9)", true},
    {"Text1(10)", true},
}};

}  // namespace velmora
