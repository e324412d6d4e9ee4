// SPDX-License-Identifier: MIT
#include "picture_box.h"

#include <QPainter>
#include <utility>

namespace velmora {

PictureBox::PictureBox(DrawnPicture picture, QWidget* parent)
    : QFrame(parent), picture_(std::move(picture)) {
  // The two-pixel sunken edge of a classic single-border box.
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setClipRect(contentsRect());
  painter.drawPixmap(contentsRect().topLeft(), picture_.forRatio(devicePixelRatioF()));
}

}  // namespace velmora
