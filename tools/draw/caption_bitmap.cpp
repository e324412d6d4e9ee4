// SPDX-License-Identifier: MIT
#include "caption_bitmap.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kMargin = 2;
const QColor kEndColour(0, 102, 0);
const QColor kMiddleColour(204, 204, 204);

}  // namespace

QImage DrawCaptionBitmap(QSize size, const QString& caption, const QFont& font, int scale) {
  QImage image(size * scale, QImage::Format_RGB888);
  // Drawn in the picture's own pixels, which the painter spreads over
  // `scale` × `scale` pixels of the image: glyphs and gradient are drawn at
  // the finer resolution, not enlarged.
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  const QRect face = QRect(QPoint(), size).adjusted(kMargin, kMargin, -kMargin, -kMargin);
  QLinearGradient gradient(face.left(), 0, face.right() + 1, 0);
  gradient.setColorAt(0.0, kEndColour);
  gradient.setColorAt(0.5, kMiddleColour);
  gradient.setColorAt(1.0, kEndColour);
  painter.fillRect(face, gradient);

  QFont italic = font;
  italic.setItalic(true);
  painter.setFont(italic);
  painter.setPen(Qt::black);
  painter.drawText(face, Qt::AlignCenter, caption);
  return image;
}
