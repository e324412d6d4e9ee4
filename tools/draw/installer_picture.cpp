// SPDX-License-Identifier: MIT
#include "installer_picture.h"

#include <QPainter>

#include "caption_bitmap.h"
#include "window_icon.h"

namespace {

constexpr int kIconSize = 128;
constexpr int kNameHeight = 48;
constexpr int kNameGap = 24;

}  // namespace

QImage DrawInstallerPicture(QSize size, const QString& name, const QFont& font) {
  // The gradient and margin alone: a caption bitmap with no caption.
  QImage picture = DrawCaptionBitmap(size, QString(), font);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  // Icon and name together a little above the middle, where the eye starts.
  const int iconTop = (size.height() - kIconSize - kNameGap - kNameHeight) / 3;
  painter.drawImage((size.width() - kIconSize) / 2, iconTop, DrawWindowIcon(kIconSize));

  QFont italic = font;
  italic.setItalic(true);
  painter.setFont(italic);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, iconTop + kIconSize + kNameGap, size.width(), kNameHeight),
                   Qt::AlignCenter, name);
  return picture;
}
