// SPDX-License-Identifier: MIT
#include "palette_colours.h"

namespace velmora {

// The four role colours follow the desktop theme. Green, grey and white are fixed RGB values
// whatever the theme.
QColor ColourOf(Colour colour, const SystemColours& system) {
  switch (colour) {
    case Colour::kWindowBackground: return system.windowBackground;
    case Colour::kButtonFace: return system.buttonFace;
    case Colour::kActiveBorder: return system.activeBorder;
    case Colour::kButtonText: return system.buttonText;
    case Colour::kGreen: return QColor(0, 128, 0);
    case Colour::kGrey: return QColor(128, 128, 128);
    case Colour::kWhite: return QColor(255, 255, 255);
  }
  // Reached only for a value outside the named cases, and gives a default, invalid QColor.
  return {};
}

}  // namespace velmora
