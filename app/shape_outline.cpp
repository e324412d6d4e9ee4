// SPDX-License-Identifier: MIT
#include "shape_outline.h"

#include <QPainter>

namespace velmora {

ShapeOutline::ShapeOutline(const QColor& border, QWidget* parent)
    : QWidget(parent), border_(border) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeOutline::paintEvent(QPaintEvent*) {
  // Four bands one pixel wide along the inside of the edges, filled rather
  // than stroked. At a fractional scale factor the shape starts between two
  // device pixels, and a one-device-pixel line on its edge is rounded to the
  // pixel outside, which the shape may not paint: the edge would vanish. A
  // filled band covers at least one device pixel inside the shape at any
  // factor, and at a factor of 1 exactly the pixels of the stroked outline.
  QPainter painter(this);
  const int w = width();
  const int h = height();
  painter.fillRect(QRect(0, 0, w, 1), border_);
  painter.fillRect(QRect(0, h - 1, w, 1), border_);
  painter.fillRect(QRect(0, 0, 1, h), border_);
  painter.fillRect(QRect(w - 1, 0, 1, h), border_);
}

}  // namespace velmora
