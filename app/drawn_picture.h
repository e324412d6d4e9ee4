// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QString>

namespace velmora {

// A picture resources/draw draws twice: at its own size, and at twice the
// size for denser screens, where the single picture enlarged would look soft
// and stepped beside the crisply drawn text.
class DrawnPicture {
 public:
  DrawnPicture() = default;
  // The raw bitmap at `path` (see raw_bitmap.h), with its double beside it:
  // ":/bitmaps/exit.pixels" and ":/bitmaps/exit@2x.pixels".
  explicit DrawnPicture(const QString& path);
  // `doubled` at twice the size of `single`; without it the single picture
  // is enlarged on denser screens.
  DrawnPicture(QPixmap single, QPixmap doubled);

  // The picture at its own size, pixel for pixel as drawn.
  const QPixmap& single() const { return single_; }

  // The picture to paint where a logical pixel covers `ratio` device pixels,
  // of the same logical size and with that device pixel ratio: the single
  // picture up to a ratio of 1, the double one at 2, and otherwise the double
  // one resampled once to the device's pixels, so that Qt paints it pixel
  // for pixel instead of stretching it at every paint.
  QPixmap forRatio(qreal ratio) const;

 private:
  QPixmap single_;
  QPixmap double_;
  mutable QPixmap resampled_;  // the last ratio other than 1 and 2 asked for
};

}  // namespace velmora
