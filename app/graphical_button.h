// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QPushButton>

#include "drawn_picture.h"

namespace velmora {

// A push button that shows a bitmap instead of a caption: the bitmap is
// centred on the button face and clipped to it, so a bitmap larger than the
// button loses its edges rather than being scaled. When it has the focus,
// Return and keypad Enter press it as Space does, as on the desktops such
// programs come from; it is never a default button, so Return elsewhere
// (in a text field) presses nothing.
class GraphicalButton : public QPushButton {
  Q_OBJECT

 public:
  GraphicalButton(DrawnPicture bitmap, QWidget* parent = nullptr);

  // The bitmap at its own size, as a screen of one device pixel to each
  // logical one shows it.
  const QPixmap& bitmap() const { return bitmap_.single(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect faceRect() const;

  DrawnPicture bitmap_;
};

}  // namespace velmora
