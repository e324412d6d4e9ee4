// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace velmora {

// An image control with no picture: it shows nothing, takes no input, and a
// screen reader passes over it.
class EmptyImage : public QWidget {
  Q_OBJECT

 public:
  explicit EmptyImage(QWidget* parent = nullptr);
};

}  // namespace velmora
