// SPDX-License-Identifier: MIT
#include "picture_box.h"

#include <QPainter>

namespace velmora {

PictureBox::PictureBox(const QPixmap& picture, QWidget* parent)
    : QFrame(parent), picture_(picture) {
  // The two-pixel sunken edge of a classic single-border box.
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setClipRect(contentsRect());
  painter.drawPixmap(contentsRect().topLeft(), picture_);
}

}  // namespace velmora
