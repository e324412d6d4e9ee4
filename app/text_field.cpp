#include "text_field.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <limits>
#include <utility>

namespace velmora {

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
  // No length limit: Qt's default of 32767 characters would silently cut a
  // long pasted number, which the flow model reads whole at any length.
  setMaxLength(std::numeric_limits<int>::max());
}

void TextField::showProgramText(const QString& text) {
  setText(text);
  setCursorPosition(0);
}

void TextField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  const bool returning = event->reason() == Qt::ActiveWindowFocusReason && leftWithWindow_;
  leftWithWindow_ = false;
  if (returning) return;
  if (event->reason() == Qt::MouseFocusReason && QGuiApplication::mouseButtons() != Qt::NoButton) {
    awaitingFocusClick_ = true;
    return;
  }
  emit entered();
}

void TextField::focusOutEvent(QFocusEvent* event) {
  leftWithWindow_ =
      event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
  awaitingFocusClick_ = false;
  QLineEdit::focusOutEvent(event);
}

void TextField::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (std::exchange(awaitingFocusClick_, false)) emit entered();
}

}  // namespace velmora
