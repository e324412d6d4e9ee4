// SPDX-License-Identifier: MIT
#include "text_field.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <limits>
#include <utility>

#include "pasted_text.h"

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

void TextField::pasteFrom(QClipboard::Mode mode) {
  const QString pasted = QGuiApplication::clipboard()->text(mode);
  if (pasted.isEmpty() && !hasSelectedText()) return;  // as Qt's own paste: nothing to do
  insert(PastedText(pasted));
}

void TextField::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    pasteFrom(QClipboard::Clipboard);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// The standard menu, with its Paste entry going through pasteFrom. Qt names
// no entry, so the one it connected to its own paste slot (by the slot's
// name) is the one to take over.
void TextField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    if (QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
      connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TextField::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData pasted;
  pasted.setText(PastedText(event->mimeData()->text()));
  QDropEvent drop(event->position(), event->possibleActions(), &pasted, event->buttons(),
                  event->modifiers(), event->type());
  drop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&drop);
  event->setDropAction(drop.dropAction());
  event->setAccepted(drop.isAccepted());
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

// On X11 the middle button pastes the primary selection at the caret.
void TextField::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    pasteFrom(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

}  // namespace velmora
