// SPDX-License-Identifier: MIT
#include "graphical_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <utility>

namespace velmora {
namespace {

// Width of the raised edge drawn around the face of a classic button.
constexpr int kEdge = 2;

// Top-left corner that centres `inner` on `outer`; negative offsets when
// `inner` is larger, which leaves the overhang to the clip.
QPoint CentredCorner(const QRect& outer, const QSize& inner) {
  return {outer.left() + (outer.width() - inner.width()) / 2,
          outer.top() + (outer.height() - inner.height()) / 2};
}

}  // namespace

GraphicalButton::GraphicalButton(DrawnPicture bitmap, QWidget* parent)
    : QPushButton(parent), bitmap_(std::move(bitmap)) {}

void GraphicalButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (!enter || !plain) {
    QPushButton::keyPressEvent(event);
    return;
  }
  if (!event->isAutoRepeat()) click();
  event->accept();
}

QRect GraphicalButton::faceRect() const { return rect().adjusted(kEdge, kEdge, -kEdge, -kEdge); }

void GraphicalButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  const QRect face = faceRect();
  const QPixmap bitmap = bitmap_.forRatio(devicePixelRatioF());
  const QPixmap shown =
      isEnabled() ? bitmap : style()->generatedIconPixmap(QIcon::Disabled, bitmap, &option);
  QPoint corner = CentredCorner(face, shown.deviceIndependentSize().toSize());
  if (isDown()) corner += QPoint(1, 1);  // the picture sinks with the pressed button
  painter.save();
  painter.setClipRect(face);
  painter.drawPixmap(corner, shown);
  painter.restore();

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = face.adjusted(1, 1, -1, -1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace velmora
