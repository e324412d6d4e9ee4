// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "control_table.h"

namespace velmora {

// Creates the widget for one row of the control table inside `container`:
// named by its control key, placed at its pixel geometry, with its caption
// or bitmap, its font and its colours.
QWidget* CreateControl(const ControlRow& row, QWidget* container);

}  // namespace velmora
