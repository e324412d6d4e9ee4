// SPDX-License-Identifier: MIT
#include "window_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// Colours of the classic 16-colour palette. The small sizes are drawn without
// smoothing so that they use these and nothing in between.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
constexpr int kSmallestSmoothSize = 48;

// The band is a quarter of a ring centred on the lower-right corner, so it
// starts at the bottom edge on the left and ends at the right edge at the top.
QPainterPath QuarterRing(double size) {
  const double outer = 0.94 * size;
  const double inner = 0.56 * size;
  const QPointF centre(size, size);
  QPainterPath band;
  band.moveTo(centre.x() - outer, centre.y());
  band.arcTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), 180, -90);
  band.lineTo(centre.x(), centre.y() - inner);
  band.arcTo(QRectF(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner), 90, 90);
  band.closeSubpath();
  return band;
}

}  // namespace

QImage DrawWindowIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, size >= kSmallestSmoothSize);

  const double s = size;
  painter.fillPath(QuarterRing(s), kRed);

  const double stroke = std::max(2.0, s / 9);
  painter.setPen(QPen(kGreen, stroke, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(0.12 * s, 0.12 * s), QPointF(0.88 * s, 0.88 * s));
  return image;
}
