// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QPixmap>

namespace velmora {

// A sunken box showing a bitmap at its natural size from the top-left corner
// of the inside, cut off where the box ends. It can take the keyboard focus.
class PictureBox : public QFrame {
  Q_OBJECT

 public:
  PictureBox(const QPixmap& picture, QWidget* parent = nullptr);

  const QPixmap& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace velmora
