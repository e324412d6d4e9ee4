// SPDX-License-Identifier: MIT
#include "caption_bitmap.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kMargin = 2;
const QColor kEndColour(0, 102, 0);
const QColor kMiddleColour(204, 204, 204);

}  // namespace

QImage DrawCaptionBitmap(QSize size, const QString& caption, const QFont& font) {
  QImage image(size, QImage::Format_RGB888);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  const QRect face = image.rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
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
