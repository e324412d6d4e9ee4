// SPDX-License-Identifier: MIT
#include "form1.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <initializer_list>

#include "accessible_controls.h"
#include "control_factory.h"
#include "control_table.h"
#include "message_box_sink.h"
#include "mode_table.h"
#include "model/calculation_runs.h"
#include "model/numeric_text.h"
#include "platform.h"
#include "raw_bitmap.h"
#include "text_field.h"
#include "text_field_set.h"
#include "utf8_text.h"
#include "window_texts.h"

namespace velmora {
namespace {

constexpr QSize kClientSize(784, 573);

// "管  径：", an input, and "mm" give "管径输入 (mm)": the label without its
// spacing and colon, whether the field is typed into or shows a result,
// then the unit in brackets when there is one.
QString AccessibleFieldName(QString label, FieldRole role, const QString& unit) {
  label.remove(QLatin1Char(' ')).remove(QChar(0xFF1A));  // full-width colon
  label += role == FieldRole::kInput ? QStringLiteral("输入") : QStringLiteral("结果");
  return unit.isEmpty() ? label : label + QStringLiteral(" (") + unit + QLatin1Char(')');
}

QString LabelText(const QWidget* widget) {
  const auto* label = qobject_cast<const QLabel*>(widget);
  return label ? label->text() : QString();
}

}  // namespace

Form1::Form1(flowmodel::MessageSink* sink)
    : ownSink_(sink ? nullptr : std::make_unique<MessageBoxSink>(this)),
      sink_(sink ? sink : ownSink_.get()) {
  setWindowTitle(Form1Caption());
  QIcon icon;
  icon.addPixmap(RawBitmap(QStringLiteral(":/icons/velmora-16.pixels")));
  icon.addPixmap(RawBitmap(QStringLiteral(":/icons/velmora-32.pixels")));
  // For denser screens Qt takes the 32 for the 16, and this for the 32.
  icon.addPixmap(RawBitmap(QStringLiteral(":/icons/velmora-64.pixels")));
  setWindowIcon(icon);
  resize(kClientSize);
  InstallAccessibleControls();
  const SystemColours colours = platform::DesktopColours();
  paintBackground(colours);
  createControls(colours);
  nameControlsForScreenReaders();
  setFocusOrder();
  connectHandlers();
  fieldSet_ = std::make_unique<TextFieldSet>(controls_.fields);
}

Form1::~Form1() = default;

QWidget* Form1::control(std::string_view key) const {
  const auto found = controlsByKey_.find(std::string(key));
  return found == controlsByKey_.end() ? nullptr : found->second;
}

// The key's row made a widget of this type (control_factory.h).
template <ControlKind kind>
auto* Form1::control(ControlKey<kind> key) const {
  return static_cast<WidgetOf<kind>*>(control(key.name()));
}

// The window's background is the active border colour.
void Form1::paintBackground(const SystemColours& colours) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colours.activeBorder);
  setPalette(palette);
}

void Form1::createControls(const SystemColours& colours) {
  auto containerOf = [this](Container container) -> QWidget* {
    switch (container) {
      case Container::kForm: return this;
      case Container::kFrame1: return control(kFrame1);
      case Container::kFrame2: return control(kFrame2);
      case Container::kFrame3: return control(kFrame3);
    }
    return this;
  };
  for (const ControlRow& row : Controls()) {
    QWidget* widget = CreateControl(row, containerOf(row.container), colours);
    controlsByKey_.emplace(std::string(row.key), widget);
  }
  for (const FieldRow& row : FieldRows()) {
    controls_.fields.at(static_cast<std::size_t>(row.field)) =
        static_cast<WidgetOf<ControlKind::kTextField>*>(control(row.control));
  }
  controls_.findDiffPressureOption = control(kFindDiffPressureOption);
  controls_.findFlowOption = control(kFindFlowOption);
  controls_.findFlowButton = control(kFindFlowButton);
  controls_.findDiffPressureButton = control(kFindDiffPressureButton);
  controls_.exitButton = control(kExitButton);
}

// Qt tells a window of a change of the desktop's colours or theme (on
// Windows, of WM_SYSCOLORCHANGE and WM_THEMECHANGED, which a high-contrast
// theme sends) with ThemeChange, after it has renewed its own palette.
void Form1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ThemeChange) applySystemColours();
}

void Form1::applySystemColours() {
  const SystemColours colours = platform::DesktopColours();
  paintBackground(colours);
  for (const ControlRow& row : Controls()) ApplyColours(row, *control(row.key), colours);
}

void Form1::nameControlsForScreenReaders() {
  for (const FieldRow& row : FieldRows()) {
    field(row.field)->setAccessibleName(AccessibleFieldName(
        LabelText(control(row.nameLabel)), row.role, LabelText(control(row.unitLabel))));
  }
  for (const AccessibleCaption& caption : AccessibleCaptions()) {
    control(caption.control)->setAccessibleName(FromUtf8(caption.name));
  }
}

void Form1::setFocusOrder() {
  const auto order = FocusOrder();
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    QWidget::setTabOrder(control(order[i]), control(order[i + 1]));
  }
}

void Form1::connectHandlers() {
  connect(controls_.findFlowButton, &QAbstractButton::clicked, this, &Form1::onFindFlowClicked);
  connect(controls_.findDiffPressureButton, &QAbstractButton::clicked, this,
          &Form1::onFindDiffPressureClicked);
  connect(controls_.exitButton, &QAbstractButton::clicked, this, &Form1::onExitClicked);
  for (OptionButton* option : {controls_.findDiffPressureOption, controls_.findFlowOption}) {
    // Selecting a button, by a click or by the program, is what switches the mode.
    connect(option, &QAbstractButton::toggled, this, [this](bool selected) {
      if (selected) onModeOptionSelected();
    });
  }
  for (const FieldRow& row : FieldRows()) {
    const flowmodel::FieldIndex index = row.field;
    // textChanged, unlike textEdited, also fires for the program's own writes.
    connect(field(index), &QLineEdit::textChanged, this, [this, index] { onFieldChanged(index); });
    connect(field(index), &TextField::entered, this, [this, index] { onFieldEntered(index); });
  }
}

void Form1::load() {
  for (TextField* field : controls_.fields) field->showProgramText(FromUtf8(flowmodel::kZeroText));
  controls_.findFlowOption->setChecked(true);
  applyMode(kFindFlowMode);
}

void Form1::applyMode(std::span<const EnableStep> steps) {
  for (const EnableStep& step : steps) control(step.control)->setEnabled(step.enabled);
}

void Form1::onFindFlowClicked() { flowmodel::FindFlow(*fieldSet_, *sink_); }

void Form1::onFindDiffPressureClicked() { flowmodel::FindDiffPressure(*fieldSet_, *sink_); }

void Form1::onExitClicked() { close(); }

// The mode follows the buttons' selected states, not the button clicked.
void Form1::onModeOptionSelected() {
  if (controls_.findDiffPressureOption->isChecked()) {
    applyMode(kFindDiffPressureMode);
  } else if (controls_.findFlowOption->isChecked()) {
    applyMode(kFindFlowMode);
  }
}

// Warns, never blocks: the text stays as typed so it can be corrected.
void Form1::onFieldChanged(flowmodel::FieldIndex index) {
  TextField* changed = field(index);
  if (flowmodel::IsNumericText(changed->text().toStdString())) return;
  sink_->Show(InvalidEntryWarning().toStdString());
  changed->setFocus();
}

void Form1::onFieldEntered(flowmodel::FieldIndex index) {
  TextField* entered = field(index);
  entered->setSelection(0, static_cast<int>(entered->text().size()));
}

}  // namespace velmora
