// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

namespace velmora {

// A rectangle drawn as a one-pixel solid outline with nothing inside; the
// controls under and over it see every mouse event as if it were not there.
class ShapeOutline : public QWidget {
  Q_OBJECT

 public:
  ShapeOutline(const QColor& border, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor border_;
};

}  // namespace velmora
