// SPDX-License-Identifier: MIT
#include "platform.h"

#include <windows.h>

#include <algorithm>
#include <string>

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

// Long enough for any path Windows gives, with or without long-path support.
constexpr DWORD kPathCapacity = 32768;

// The folder this program file is in, as its long path.
std::wstring ProgramFolder() {
  std::wstring path(kPathCapacity, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), kPathCapacity));
  path.erase(std::min(path.size(), path.find_last_of(L'\\')));
  std::wstring longPath(kPathCapacity, L'\0');
  const DWORD length = GetLongPathNameW(path.c_str(), longPath.data(), kPathCapacity);
  if (length > 0 && length < kPathCapacity) path.assign(longPath, 0, length);
  return path;
}

// "Local\Velmora running in " and the folder in lower case, with "/" for
// "\": the installer computes the same name from its install folder and
// cannot know how the path was spelt, and a mutex name takes no "\".
std::wstring RunningMutexName() {
  std::wstring folder = ProgramFolder();
  if (folder.ends_with(L'\\')) folder.pop_back();
  CharLowerBuffW(folder.data(), static_cast<DWORD>(folder.size()));
  std::ranges::replace(folder, L'\\', L'/');
  return L"Local\\Velmora running in " + folder;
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

// The handle stays open until the process ends, when Windows closes it.
void AnnounceRunning() { CreateMutexW(nullptr, FALSE, RunningMutexName().c_str()); }

}  // namespace velmora::platform
