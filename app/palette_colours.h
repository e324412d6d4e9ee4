// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

#include "control_table.h"

namespace velmora {

// The colour a table entry stands for, with system colours taken from `palette`.
QColor ColourOf(Colour colour, const QPalette& palette);

}  // namespace velmora
