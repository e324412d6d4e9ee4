// SPDX-License-Identifier: MIT
#include "empty_image.h"

namespace velmora {

EmptyImage::EmptyImage(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace velmora
