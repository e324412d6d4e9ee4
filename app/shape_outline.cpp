#include "shape_outline.h"

#include <QPainter>

namespace velmora {

ShapeOutline::ShapeOutline(const QColor& border, QWidget* parent)
    : QWidget(parent), border_(border) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeOutline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(border_, 0));  // cosmetic: one device pixel whatever the scale
  painter.setBrush(Qt::NoBrush);
  // A rectangle's outline covers its right and bottom edge one pixel past
  // the corner given, so stop one short to stay inside the shape.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace velmora
