// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QPixmap>

#include "drawn_picture.h"

namespace velmora {

// A sunken box showing a bitmap at its natural size from the top-left corner
// of the inside, cut off where the box ends. It can take the keyboard focus.
class PictureBox : public QFrame {
  Q_OBJECT

 public:
  PictureBox(DrawnPicture picture, QWidget* parent = nullptr);

  // The picture at its own size, as a screen of one device pixel to each
  // logical one shows it.
  const QPixmap& picture() const { return picture_.single(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DrawnPicture picture_;
};

}  // namespace velmora
