// SPDX-License-Identifier: MIT
#include "drawn_picture.h"

#include <QSize>
#include <utility>

#include "raw_bitmap.h"

namespace velmora {
namespace {

constexpr qreal kDouble = 2.0;

// "@2x" goes before the last dot anywhere in the path, or at the end when there is none, so "name"
// becomes "name@2x".
QString DoublePath(QString path) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  return path.insert(dot < 0 ? path.size() : dot, QStringLiteral("@2x"));
}

}  // namespace

DrawnPicture::DrawnPicture(const QString& path)
    : DrawnPicture(RawBitmap(path), RawBitmap(DoublePath(path))) {}

DrawnPicture::DrawnPicture(QPixmap single, QPixmap doubled)
    : single_(std::move(single)), double_(std::move(doubled)) {
  // A device pixel ratio of 2 gives the double picture the same logical size as the single one.
  double_.setDevicePixelRatio(kDouble);
}

QPixmap DrawnPicture::forRatio(qreal ratio) const {
  // A ratio of 1 or below, or a missing double picture, always gives the single picture.
  if (ratio <= 1.0 || double_.isNull()) return single_;
  if (qFuzzyCompare(ratio, kDouble)) return double_;
  // Only the last other ratio is cached. For example, at 1.5 a 100×40 single picture means the
  // double is scaled to 150×60 with ratio 1.5, which is still 100×40 logically.
  if (resampled_.isNull() || !qFuzzyCompare(resampled_.devicePixelRatio(), ratio)) {
    const QSize pixels(qRound(single_.width() * ratio), qRound(single_.height() * ratio));
    resampled_ = double_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    resampled_.setDevicePixelRatio(ratio);
  }
  return resampled_;
}

}  // namespace velmora
