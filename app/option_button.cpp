// SPDX-License-Identifier: MIT
#include "option_button.h"

namespace velmora {

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {}

void OptionButton::focusInEvent(QFocusEvent* event) {
  QRadioButton::focusInEvent(event);  // takes Tab focus from the group's other buttons
  if (!parentWidget()) return;
  for (auto* sibling : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
    sibling->setFocusPolicy(Qt::StrongFocus);
  }
}

}  // namespace velmora
