// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace velmora {

// The desktop's colours for the four roles the window names by role rather
// than by value (see Colour in control_table.h). platform.h says where each
// system takes them from.
struct SystemColours {
  QColor windowBackground;  // the background of text entry areas
  QColor buttonFace;
  QColor activeBorder;  // the frame of the active window
  QColor buttonText;
};

}  // namespace velmora
