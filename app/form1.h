// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "control_table.h"
#include "model/field_set.h"
#include "model/message_sink.h"
#include "system_colours.h"

namespace velmora {

class GraphicalButton;
class OptionButton;
class TextField;
class TextFieldSet;
struct EnableStep;

// The controls the window's code works with, each as its own type, filled
// once from the control table when the window is built.
struct Form1Controls {
  std::array<TextField*, flowmodel::kFieldCount> fields{};  // Text1(0) to Text1(10)
  OptionButton* findDiffPressureOption = nullptr;           // Option1(0)
  OptionButton* findFlowOption = nullptr;                   // Option1(1)
  GraphicalButton* findFlowButton = nullptr;                // Command1
  GraphicalButton* findDiffPressureButton = nullptr;        // Command2
  GraphicalButton* exitButton = nullptr;                    // Command3
};

// The program's one window: the flow meter calculator with its input,
// result and mode groups. All arithmetic happens in the flow model; the
// window holds the texts, switches modes and checks what is typed.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  // Messages go to `sink`, or to modal message boxes over the window when it
  // is null.
  explicit Form1(flowmodel::MessageSink* sink = nullptr);
  ~Form1() override;

  // Start-up state: every field "0" and find-flow mode selected.
  void load();

  // The control with this key ("Text1(3)", "Command1", ...), or nullptr: the
  // name tests and screen readers know it by. The window's own code reaches
  // its controls by type (Form1Controls, ControlKey).
  QWidget* control(std::string_view key) const;
  TextField* field(flowmodel::FieldIndex index) const {
    return controls_.fields[static_cast<std::size_t>(index)];
  }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  template <ControlKind kind>
  auto* control(ControlKey<kind> key) const;
  void paintBackground(const SystemColours& colours);
  void createControls(const SystemColours& colours);
  void applySystemColours();
  void nameControlsForScreenReaders();
  void setFocusOrder();
  void connectHandlers();
  void applyMode(std::span<const EnableStep> steps);

  void onFindFlowClicked();
  void onFindDiffPressureClicked();
  void onExitClicked();
  void onModeOptionSelected();
  void onFieldChanged(flowmodel::FieldIndex index);
  void onFieldEntered(flowmodel::FieldIndex index);

  std::unordered_map<std::string, QWidget*> controlsByKey_;
  Form1Controls controls_;
  std::unique_ptr<flowmodel::MessageSink> ownSink_;
  flowmodel::MessageSink* sink_;
  std::unique_ptr<TextFieldSet> fieldSet_;
};

}  // namespace velmora
