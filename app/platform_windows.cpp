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

}  // namespace velmora::platform
