// SPDX-License-Identifier: MIT
#include "palette_colours.h"

namespace velmora {

QColor ColourOf(Colour colour, const QPalette& palette) {
  switch (colour) {
    // The background of text entry areas.
    case Colour::kWindowBackground: return palette.color(QPalette::Base);
    case Colour::kButtonFace: return palette.color(QPalette::Button);
    // Qt has no role for the border of the active window. QPalette::Window,
    // the general background of windows, stands in for it: in classic desktop
    // colour schemes the active border and the window's face share one grey,
    // and this keeps the window and its frame of one colour on every theme.
    case Colour::kActiveBorder: return palette.color(QPalette::Window);
    case Colour::kButtonText: return palette.color(QPalette::ButtonText);
    case Colour::kGreen: return QColor(0, 128, 0);
    case Colour::kGrey: return QColor(128, 128, 128);
    case Colour::kWhite: return QColor(255, 255, 255);
  }
  return {};
}

}  // namespace velmora
