// SPDX-License-Identifier: MIT
#pragma once

#include <QRadioButton>

namespace velmora {

// An option button that stays in the Tab order together with the other
// option buttons of its group. Qt lets Tab visit only the focused button of
// an exclusive group and drops the others from the chain; this window's
// focus order names every option button.
class OptionButton : public QRadioButton {
  Q_OBJECT

 public:
  OptionButton(const QString& caption, QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace velmora
