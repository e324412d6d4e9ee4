// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>
#include <QWidget>

#include "control_table.h"
#include "graphical_button.h"
#include "option_button.h"
#include "picture_box.h"
#include "system_colours.h"
#include "text_field.h"

namespace velmora {

// The widget type CreateControl makes for a row of each kind that the
// window's code reaches by type.
template <ControlKind kind>
struct WidgetOfKind;
template <>
struct WidgetOfKind<ControlKind::kGroupBox> {
  using type = QGroupBox;
};
template <>
struct WidgetOfKind<ControlKind::kTextField> {
  using type = TextField;
};
template <>
struct WidgetOfKind<ControlKind::kOptionButton> {
  using type = OptionButton;
};
template <>
struct WidgetOfKind<ControlKind::kGraphicalButton> {
  using type = GraphicalButton;
};
template <>
struct WidgetOfKind<ControlKind::kPictureBox> {
  using type = PictureBox;
};
template <ControlKind kind>
using WidgetOf = typename WidgetOfKind<kind>::type;

// Creates the widget for one row of the control table inside `container`:
// named by its control key, placed at its pixel geometry, with its caption
// or bitmap, its font and its colours, system colours taken from `colours`.
QWidget* CreateControl(const ControlRow& row, QWidget* container, const SystemColours& colours);

// Gives the widget made for `row` its colours again, when the desktop's
// system colours have changed.
void ApplyColours(const ControlRow& row, QWidget& widget, const SystemColours& colours);

}  // namespace velmora
