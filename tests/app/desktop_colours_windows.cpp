// SPDX-License-Identifier: MIT
#include "desktop_colours.h"

#include <windows.h>

#include <array>

namespace {

COLORREF ColourRef(const QColor& colour) {
  return RGB(colour.red(), colour.green(), colour.blue());
}

}  // namespace

// SetSysColors also sends every top-level window WM_SYSCOLORCHANGE, as a
// change of colour scheme in the control panel does.
void SetDesktopColours(const velmora::SystemColours& colours) {
  const std::array<int, 4> elements = {COLOR_WINDOW, COLOR_BTNFACE, COLOR_ACTIVEBORDER,
                                       COLOR_BTNTEXT};
  const std::array<COLORREF, 4> values = {
      ColourRef(colours.windowBackground), ColourRef(colours.buttonFace),
      ColourRef(colours.activeBorder), ColourRef(colours.buttonText)};
  SetSysColors(static_cast<int>(elements.size()), elements.data(), values.data());
}
