#include "form1.h"

#include <QIcon>
#include <QLabel>
#include <QRadioButton>

#include "calculation_runs.h"
#include "control_factory.h"
#include "control_table.h"
#include "message_box_sink.h"
#include "mode_table.h"
#include "numeric_text.h"
#include "text_field.h"
#include "text_field_set.h"
#include "utf8_text.h"
#include "window_texts.h"

namespace velmora {
namespace {

constexpr QSize kClientSize(784, 573);

// "管  径：" and "mm" give "管径 (mm)": the label without its spacing and
// colon, then the unit in brackets when there is one.
QString AccessibleFieldName(QString label, const QString& unit) {
  label.remove(QLatin1Char(' ')).remove(QChar(0xFF1A));  // full-width colon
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
  icon.addFile(QStringLiteral(":/icons/velmora-16.png"));
  icon.addFile(QStringLiteral(":/icons/velmora-32.png"));
  setWindowIcon(icon);
  // The background is the palette's Window colour, which stands for the
  // active border colour (see palette_colours.cpp): a top-level widget
  // already paints itself with it.
  resize(kClientSize);
  createControls();
  nameFieldsForScreenReaders();
  setFocusOrder();
  connectHandlers();
  std::array<QLineEdit*, flowmodel::kFieldCount> edits{};
  std::copy(text1_.begin(), text1_.end(), edits.begin());
  fields_ = std::make_unique<TextFieldSet>(edits);
}

Form1::~Form1() = default;

QWidget* Form1::control(std::string_view key) const {
  const auto found = controls_.find(std::string(key));
  return found == controls_.end() ? nullptr : found->second;
}

void Form1::createControls() {
  auto containerOf = [this](Container container) -> QWidget* {
    switch (container) {
      case Container::kForm: return this;
      case Container::kFrame1: return control("Frame1");
      case Container::kFrame2: return control("Frame2");
      case Container::kFrame3: return control("Frame3");
    }
    return this;
  };
  for (const ControlRow& row : Controls()) {
    QWidget* widget = CreateControl(row, containerOf(row.container));
    controls_.emplace(ControlKey(row), widget);
    const auto element = static_cast<std::size_t>(row.index);
    if (row.name == "Text1") text1_.at(element) = static_cast<TextField*>(widget);
    if (row.name == "Option1") option1_.at(element) = static_cast<QRadioButton*>(widget);
  }
}

void Form1::nameFieldsForScreenReaders() {
  for (const FieldRow& row : FieldRows()) {
    text1(row.field)->setAccessibleName(
        AccessibleFieldName(LabelText(control(row.nameLabel)), LabelText(control(row.unitLabel))));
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
  connect(static_cast<QAbstractButton*>(control("Command1")), &QAbstractButton::clicked, this,
          &Form1::onCommand1Click);
  connect(static_cast<QAbstractButton*>(control("Command2")), &QAbstractButton::clicked, this,
          &Form1::onCommand2Click);
  connect(static_cast<QAbstractButton*>(control("Command3")), &QAbstractButton::clicked, this,
          &Form1::onCommand3Click);
  for (int i = 0; i < static_cast<int>(option1_.size()); ++i) {
    // Selecting a button, by a click or by the program, is what switches the mode.
    connect(option1_[static_cast<std::size_t>(i)], &QAbstractButton::toggled, this,
            [this, i](bool selected) {
              if (selected) onOption1Click(i);
            });
  }
  for (int i = 0; i < flowmodel::kFieldCount; ++i) {
    // textChanged, unlike textEdited, also fires for the program's own writes.
    connect(text1(i), &QLineEdit::textChanged, this, [this, i] { onText1Change(i); });
    connect(text1(i), &TextField::entered, this, [this, i] { onText1GotFocus(i); });
  }
}

void Form1::load() {
  for (TextField* field : text1_) field->setText(FromUtf8(flowmodel::kZeroText));
  option1_[1]->setChecked(true);
  applyMode(kFindFlowMode);
}

void Form1::applyMode(std::span<const EnableStep> steps) {
  for (const EnableStep& step : steps) control(step.control)->setEnabled(step.enabled);
}

void Form1::onCommand1Click() { flowmodel::FindFlow(*fields_, *sink_); }

void Form1::onCommand2Click() { flowmodel::FindDiffPressure(*fields_, *sink_); }

void Form1::onCommand3Click() { close(); }

// The mode follows the buttons' selected states, not the button clicked.
void Form1::onOption1Click(int /*index*/) {
  if (option1_[0]->isChecked()) {
    applyMode(kFindDiffPressureMode);
  } else if (option1_[1]->isChecked()) {
    applyMode(kFindFlowMode);
  }
}

// Warns, never blocks: the text stays as typed so it can be corrected.
void Form1::onText1Change(int index) {
  TextField* field = text1(index);
  if (flowmodel::IsNumericText(field->text().toStdString())) return;
  sink_->Show(InvalidEntryWarning().toStdString());
  field->setFocus();
}

void Form1::onText1GotFocus(int index) {
  TextField* field = text1(index);
  field->setSelection(0, static_cast<int>(field->text().size()));
}

}  // namespace velmora
