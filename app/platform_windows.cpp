// SPDX-License-Identifier: MIT
#include "platform.h"

#include <windows.h>

namespace velmora::platform {

std::string_view DefaultQpaPlatform() { return "windows"; }

// A real Windows desktop always takes the window; Wine with no X server to
// draw on refuses it, and Qt would then fail without a word.
bool WindowsDesktopIsThere() {
  HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  if (probe == nullptr) return false;
  DestroyWindow(probe);
  return true;
}

namespace {

QColor SystemColour(int index) {
  const COLORREF colour = GetSysColor(index);
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

}  // namespace

// Windows still keeps the classic colour table, whatever the theme draws:
// the active border there is its own colour (a medium grey by default),
// distinct from the button face that Qt's palette takes for windows.
SystemColours DesktopColours() {
  return {
      .windowBackground = SystemColour(COLOR_WINDOW),
      .buttonFace = SystemColour(COLOR_BTNFACE),
      .activeBorder = SystemColour(COLOR_ACTIVEBORDER),
      .buttonText = SystemColour(COLOR_BTNTEXT),
  };
}

}  // namespace velmora::platform
