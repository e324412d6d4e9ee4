// SPDX-License-Identifier: MIT
#include "control_table.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "mode_table.h"

namespace velmora {
namespace {

using enum ControlKind;
using enum Container;
using enum Colour;
using enum flowmodel::FieldIndex;
using enum FieldRole;

constexpr std::string_view kBanner = ":/bitmaps/banner.pixels";
constexpr std::string_view kCompute = ":/bitmaps/compute.pixels";
constexpr std::string_view kExit = ":/bitmaps/exit.pixels";

// clang-format off
constexpr std::array kControls = std::to_array<ControlRow>({
  // key         kind              in        left  top width height content     colour
  {"Picture1",   kPictureBox,      kForm,   2280,  120, 7410, 1335, kBanner,    kButtonFace},
  {"Command3",   kGraphicalButton, kForm,   2190, 7545, 2055,  495, kExit,      kButtonFace},
  {"Frame1",     kGroupBox,        kForm,    480, 1680, 5175, 3090, "输入",     kButtonFace},
  {"Frame2",     kGroupBox,        kForm,    480, 4800, 5175, 2430, "输出1",    kButtonFace},
  {"Frame3",     kGroupBox,        kForm,   6120, 1680, 5175, 6375, "输出2",    kActiveBorder},

  {"Label2",     kNameLabel,       kFrame1,  480,  525, 1335,  495, "管  径：", kButtonFace},
  {"Text1(0)",   kTextField,       kFrame1, 1830,  495, 1815,  495, "",         kWindowBackground},
  {"Label11",    kUnitLabel,       kFrame1, 4020,  600,  495,  495, "mm",       kButtonFace},
  {"Label3",     kNameLabel,       kFrame1,  480, 1125, 1335,  495, "温度1：",  kButtonFace},
  {"Text1(1)",   kTextField,       kFrame1, 1830, 1110, 1815,  495, "",         kWhite},
  {"Label12",    kUnitLabel,       kFrame1, 4020, 1200,  615,  495, "℃",        kButtonFace},
  {"Label1",     kNameLabel,       kFrame1,  480, 1710, 1335,  495, "温度2：",  kButtonFace},
  {"Text1(2)",   kTextField,       kFrame1, 1830, 1710, 1815,  495, "",         kWindowBackground},
  {"Label20",    kUnitLabel,       kFrame1, 4020, 1800,  615,  495, "℃",        kButtonFace},
  {"Label4",     kNameLabel,       kFrame1,  480, 2280, 1335,  495, "状  态：", kButtonFace},
  {"Text1(3)",   kTextField,       kFrame1, 1830, 2310, 1815,  495, "",         kWindowBackground},

  {"Label5",     kNameLabel,       kFrame2,  480,  540, 1335,  495, "密  度：", kButtonFace},
  {"Text1(4)",   kTextField,       kFrame2, 1845,  480, 1815,  495, "",         kWindowBackground},
  {"Label16",    kUnitLabel,       kFrame2, 4020,  555,  975,  495, "kg/m3",    kButtonFace},
  {"Label6",     kNameLabel,       kFrame2,  480, 1080, 1335,  495, "流  速：", kButtonFace},
  {"Text1(5)",   kTextField,       kFrame2, 1845, 1095, 1815,  495, "",         kWindowBackground},
  {"Label17",    kUnitLabel,       kFrame2, 4020, 1140,  735,  495, "m/s",      kButtonFace},
  {"Label21",    kNameLabel,       kFrame2,  480, 1680, 1335,  495, "热  量：", kButtonFace},
  {"Text1(6)",   kTextField,       kFrame2, 1830, 1725, 1815,  495, "",         kWindowBackground},
  {"Label22",    kUnitLabel,       kFrame2, 4020, 1755,  855,  495, "GJ/h",     kButtonFace},

  // The shapes are drawn on the group's background, under every other control.
  {"Shape3",     kShape,           kFrame3,  225,  570, 4695, 2655, "",         kGrey},
  {"Shape5",     kShape,           kFrame3,  345, 2010, 4455, 1095, "",         kGreen},
  {"Shape4",     kShape,           kFrame3,  240, 3420, 4695, 2655, "",         kGrey},
  {"Shape6",     kShape,           kFrame3,  360, 4875, 4455, 1095, "",         kGreen},
  // Find-differential-pressure group.
  {"Option1(0)", kOptionButton,    kFrame3,  360,  600, 1335,  375, "求差压",   kButtonFace},
  {"Image1",     kImage,           kFrame3, 2160,  720, 1335,  255, "",         kButtonFace},
  {"Command2",   kGraphicalButton, kFrame3, 2160,  705, 1335,  375, kCompute,   kActiveBorder},
  {"Label7",     kNameLabel,       kFrame3,  720, 1260, 1215,  495, "流量：",   kButtonFace},
  {"Text1(7)",   kTextField,       kFrame3, 1920, 1275, 1815,  495, "",         kWindowBackground},
  {"Label18",    kUnitLabel,       kFrame3, 3990, 1290,  735,  375, "t/h",      kButtonFace},
  {"Label8",     kNameLabel,       kFrame3,  720, 2280, 1095,  495, "差压：",   kButtonFace},
  {"Text1(8)",   kTextField,       kFrame3, 1920, 2295, 1815,  495, "",         kWindowBackground},
  {"Label15",    kUnitLabel,       kFrame3, 3990, 2370,  735,  375, "Pa",       kButtonFace},
  // Find-flow group.
  {"Option1(1)", kOptionButton,    kFrame3,  360, 3480, 1335,  375, "求流量",   kButtonFace},
  {"Command1",   kGraphicalButton, kFrame3, 2160, 3555, 1335,  375, kCompute,   kActiveBorder},
  {"Label9",     kNameLabel,       kFrame3,  720, 4140, 1095,  495, "差压：",   kButtonFace},
  {"Text1(9)",   kTextField,       kFrame3, 1920, 4140, 1815,  495, "",         kWindowBackground},
  {"Label19",    kUnitLabel,       kFrame3, 3990, 4185,  735,  375, "Pa",       kButtonFace},
  {"Label10",    kNameLabel,       kFrame3,  720, 5160, 1215,  495, "流量：",   kButtonFace},
  {"Text1(10)",  kTextField,       kFrame3, 1920, 5160, 1815,  495, "",         kWindowBackground},
  {"Label14",    kUnitLabel,       kFrame3, 3990, 5190,  735,  375, "t/h",      kButtonFace},
});

// A row's position must equal its field's index, which is checked below. The state-code row has no
// unit label, so its unit is left empty.
constexpr std::array kFieldRows = std::to_array<FieldRow>({
  // field               control      role     name label unit label
  {kPipeBore,           "Text1(0)",  kInput,  "Label2",  "Label11"},
  {kTemperature1,       "Text1(1)",  kInput,  "Label3",  "Label12"},
  {kTemperature2,       "Text1(2)",  kInput,  "Label1",  "Label20"},
  {kStateCode,          "Text1(3)",  kInput,  "Label4",  ""},
  {kDensity,            "Text1(4)",  kResult, "Label5",  "Label16"},
  {kVelocity,           "Text1(5)",  kResult, "Label6",  "Label17"},
  {kHeatRate,           "Text1(6)",  kResult, "Label21", "Label22"},
  {kFlowInput,          "Text1(7)",  kInput,  "Label7",  "Label18"},
  {kDiffPressureResult, "Text1(8)",  kResult, "Label8",  "Label15"},
  {kDiffPressureInput,  "Text1(9)",  kInput,  "Label9",  "Label19"},
  {kFlowResult,         "Text1(10)", kResult, "Label10", "Label14"},
});
// clang-format on

constexpr auto kFocusOrder = std::to_array<std::string_view>(
    {"Option1(0)", "Option1(1)", "Command1", "Command2", "Command3", "Text1(0)", "Text1(1)",
     "Text1(2)", "Text1(4)", "Picture1", "Text1(3)", "Text1(5)", "Text1(6)", "Text1(7)", "Text1(8)",
     "Text1(9)", "Text1(10)"});

// Names for the bitmap-only buttons and the banner, which have no caption text a screen reader
// could read.
constexpr std::array kAccessibleCaptions = std::to_array<AccessibleCaption>({
    {"Command1", "计算流量"},
    {"Command2", "计算差压"},
    {"Command3", "退出"},
    {"Picture1", "Velmora 横幅"},
});

// Tab visits controls of the table, each once.
static_assert(std::ranges::all_of(kFocusOrder, [](std::string_view key) {
  // Counting the key in kControls proves that it names exactly one row. Counting it in kFocusOrder
  // proves that Tab never stops at it twice.
  return std::ranges::count(kControls, key, &ControlRow::key) == 1 &&
         std::ranges::count(kFocusOrder, key) == 1;
}));

// Each field once, in the order of its index.
static_assert(std::ranges::all_of(kFieldRows, [](const FieldRow& row) {
  // The pointer difference is the row's position in the array. The row at position 3 must
  // therefore carry a field whose index converts to 3.
  return &row - kFieldRows.data() == static_cast<std::ptrdiff_t>(row.field);
}));
// Together with the check above, this means every index from 0 to kFieldCount - 1 has exactly one
// row.
static_assert(kFieldRows.size() == flowmodel::kFieldCount);

// Twips that are not whole pixels would be rounded differently by each reader.
static_assert(std::ranges::all_of(kControls, [](const ControlRow& c) {
  // For example, 2280 % 15 == 0 passes, while 2290 would stop compilation. PixelsFromTwips would
  // otherwise silently drop the remainder.
  return c.left % kTwipsPerPixel == 0 && c.top % kTwipsPerPixel == 0 &&
         c.width % kTwipsPerPixel == 0 && c.height % kTwipsPerPixel == 0;
}));

// True only when exactly one row has this key and this kind. A key that exists with a different
// kind gives false, and so does a key listed twice with the same kind.
constexpr bool IsRow(std::string_view key, ControlKind kind) {
  return std::ranges::count_if(kControls, [&](const ControlRow& row) {
           return row.key == key && row.kind == kind;
         }) == 1;
}

// Every key the other tables give names a row of the kind they expect.
static_assert(std::ranges::all_of(kFieldRows, [](const FieldRow& row) {
  // An empty unit label is allowed (the state-code row); any other must name a unit label.
  return IsRow(row.control, kTextField) && IsRow(row.nameLabel, kNameLabel) &&
         (row.unitLabel.empty() || IsRow(row.unitLabel, kUnitLabel));
}));
static_assert(std::ranges::all_of(kAccessibleCaptions, [](const AccessibleCaption& caption) {
  // Captions are only given to controls that show a bitmap instead of text.
  return IsRow(caption.control, kGraphicalButton) || IsRow(caption.control, kPictureBox);
}));
// Form1::applyMode enables or disables each step's control by key, so every step must name a text
// field or a graphical button of the table.
static_assert(std::ranges::all_of(kFindFlowMode, [](const EnableStep& step) {
  return IsRow(step.control, kTextField) || IsRow(step.control, kGraphicalButton);
}));
static_assert(std::ranges::all_of(kFindDiffPressureMode, [](const EnableStep& step) {
  return IsRow(step.control, kTextField) || IsRow(step.control, kGraphicalButton);
}));

}  // namespace

// Not constexpr, and called only where a key names no row of the kind asked
// for: such a key fails to compile, with this name in the error.
void NotARowOfThisKind();

// Being consteval, this runs while compiling; reaching the non-constexpr NotARowOfThisKind stops
// constant evaluation. As the friend of ControlKey, it is the only code able to construct one.
template <ControlKind kind>
consteval ControlKey<kind> KeyOfRow(std::string_view key) {
  if (!IsRow(key, kind)) NotARowOfThisKind();
  return ControlKey<kind>(key);
}

// Form1 places rows whose container is kFrame1, kFrame2 or kFrame3 inside these group boxes, which
// Controls() lists before their contents.
constexpr ControlKey<kGroupBox> kFrame1 = KeyOfRow<kGroupBox>("Frame1");
constexpr ControlKey<kGroupBox> kFrame2 = KeyOfRow<kGroupBox>("Frame2");
constexpr ControlKey<kGroupBox> kFrame3 = KeyOfRow<kGroupBox>("Frame3");
constexpr ControlKey<kOptionButton> kFindDiffPressureOption = KeyOfRow<kOptionButton>("Option1(0)");
constexpr ControlKey<kOptionButton> kFindFlowOption = KeyOfRow<kOptionButton>("Option1(1)");
constexpr ControlKey<kGraphicalButton> kFindFlowButton = KeyOfRow<kGraphicalButton>("Command1");
constexpr ControlKey<kGraphicalButton> kFindDiffPressureButton =
    KeyOfRow<kGraphicalButton>("Command2");
constexpr ControlKey<kGraphicalButton> kExitButton = KeyOfRow<kGraphicalButton>("Command3");

// The spans view static constexpr arrays, so they stay valid for the whole program.
std::span<const ControlRow> Controls() { return kControls; }
std::span<const FieldRow> FieldRows() { return kFieldRows; }
std::span<const std::string_view> FocusOrder() { return kFocusOrder; }
std::span<const AccessibleCaption> AccessibleCaptions() { return kAccessibleCaptions; }

}  // namespace velmora
