// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

#include "model/field_set.h"

namespace velmora {

// What a row of the control table creates.
enum class ControlKind {
  kGroupBox,
  kNameLabel,  // the name of a field's row, e.g. "管  径："
  kUnitLabel,  // the unit after a field, e.g. "mm"
  kTextField,
  kOptionButton,
  kGraphicalButton,  // shows a bitmap and no caption
  kPictureBox,
  kShape,  // one-pixel rectangle outline
  kImage,  // empty image: shows nothing, takes no input
};

// The widget a control is placed in; positions are relative to its top-left corner.
enum class Container { kForm, kFrame1, kFrame2, kFrame3 };

// Colours by what they stand for. The system colours are the desktop's (see
// DesktopColours in platform.h); the others are fixed RGB values.
enum class Colour {
  kWindowBackground,
  kButtonFace,
  kActiveBorder,
  kButtonText,
  kGreen,
  kGrey,
  kWhite,
};

struct ControlRow {
  // The control's name with its index in a control array, e.g. "Text1(3)" or
  // "Label2": the object name of the widget and the key every other table uses.
  std::string_view key;
  ControlKind kind;
  Container container;
  int left, top, width, height;  // twips
  std::string_view content;      // caption, or the resource path of a bitmap
  Colour colour;                 // background; for a shape its outline
};

// 15 twips make one pixel at 96 dpi.
inline constexpr int kTwipsPerPixel = 15;
constexpr int PixelsFromTwips(int twips) { return twips / kTwipsPerPixel; }

// Every control of the window, containers before their contents and, within
// a container, from the bottom of the stacking order to the top.
std::span<const ControlRow> Controls();

// The key of a row of the control table that creates a control of kind
// `kind`, for code that reaches that control by its type. Only
// control_table.cpp makes them, and checks as it compiles that each names a
// row of the table of that kind.
template <ControlKind kind>
class ControlKey {
 public:
  constexpr std::string_view name() const { return name_; }

 private:
  template <ControlKind rowKind>
  friend consteval ControlKey<rowKind> KeyOfRow(std::string_view key);
  constexpr explicit ControlKey(std::string_view name) : name_(name) {}
  std::string_view name_;
};

// The controls the window's code reaches by type.
extern const ControlKey<ControlKind::kGroupBox> kFrame1, kFrame2, kFrame3;
extern const ControlKey<ControlKind::kOptionButton> kFindDiffPressureOption;     // Option1(0)
extern const ControlKey<ControlKind::kOptionButton> kFindFlowOption;             // Option1(1)
extern const ControlKey<ControlKind::kGraphicalButton> kFindFlowButton;          // Command1
extern const ControlKey<ControlKind::kGraphicalButton> kFindDiffPressureButton;  // Command2
extern const ControlKey<ControlKind::kGraphicalButton> kExitButton;              // Command3

// Whether the user types into a field or the program writes its result there.
enum class FieldRole { kInput, kResult };

// A text field with the labels of its row, for the field's accessible name.
struct FieldRow {
  flowmodel::FieldIndex field;
  std::string_view control;
  FieldRole role;
  std::string_view nameLabel;
  std::string_view unitLabel;  // empty when the row has no unit
};
std::span<const FieldRow> FieldRows();

// Controls that can take the keyboard focus, in the order Tab visits them.
std::span<const std::string_view> FocusOrder();

// Controls without a caption that a screen reader must still be able to name.
struct AccessibleCaption {
  std::string_view control;
  std::string_view name;
};
std::span<const AccessibleCaption> AccessibleCaptions();

}  // namespace velmora
