// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QPalette>

#include "desktop_colours.h"

// The palette roles platform_linux.cpp reads the system colours from.
void SetDesktopColours(const velmora::SystemColours& colours) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Base, colours.windowBackground);
  palette.setColor(QPalette::Button, colours.buttonFace);
  palette.setColor(QPalette::Window, colours.activeBorder);
  palette.setColor(QPalette::ButtonText, colours.buttonText);
  QApplication::setPalette(palette);
}
