// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include "control_table.h"
#include "system_colours.h"

namespace velmora {

// The colour a table entry stands for, with system colours taken from `system`.
QColor ColourOf(Colour colour, const SystemColours& system);

}  // namespace velmora
