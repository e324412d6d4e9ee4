// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "model/calculation.h"

namespace velmora::web {

// What the window shows for one case, as one text: "R" and the four result
// texts (density, velocity, heat rate, the answer), or "M" and the message
// box's text, each piece on its own line. The message's own lines are joined
// with CR LF, as the window's message box receives them.
std::string CaseAnswer(flowmodel::Direction direction, const flowmodel::CaseTexts& texts);

}  // namespace velmora::web
