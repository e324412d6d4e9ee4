// SPDX-License-Identifier: MIT
#include "platform.h"

#include <QGuiApplication>
#include <QPalette>

namespace velmora::platform {

// Qt built for Linux starts xcb; wayland where asked for.
std::string_view DefaultQpaPlatform() { return "xcb;wayland"; }

bool WindowsDesktopIsThere() { return false; }

SystemColours DesktopColours() {
  const QPalette palette = QGuiApplication::palette();
  return {
      .windowBackground = palette.color(QPalette::Base),
      .buttonFace = palette.color(QPalette::Button),
      // Qt has no role for the border of the active window. QPalette::Window,
      // the general background of windows, stands in for it: in classic
      // desktop colour schemes the active border and the window's face share
      // one grey, and this keeps the window and its frame of one colour on
      // every theme.
      .activeBorder = palette.color(QPalette::Window),
      .buttonText = palette.color(QPalette::ButtonText),
  };
}

void AnnounceRunning() {}

}  // namespace velmora::platform
