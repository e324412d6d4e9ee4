// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "control_table.h"
#include "system_colours.h"

namespace velmora {

// Creates the widget for one row of the control table inside `container`:
// named by its control key, placed at its pixel geometry, with its caption
// or bitmap, its font and its colours, system colours taken from `colours`.
QWidget* CreateControl(const ControlRow& row, QWidget* container, const SystemColours& colours);

// Gives the widget made for `row` its colours again, when the desktop's
// system colours have changed.
void ApplyColours(const ControlRow& row, QWidget& widget, const SystemColours& colours);

}  // namespace velmora
