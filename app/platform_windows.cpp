#include "platform.h"

#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace velmora::platform {

std::string_view DefaultQpaPlatform() { return "windows"; }

// A real Windows desktop always takes the window; Wine with no X server to
// draw on refuses it, and Qt would then fail without a word.
bool DesktopAcceptsWindows() {
  HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  if (probe == nullptr) return false;
  DestroyWindow(probe);
  return true;
}

// An English Windows has neither 宋体 nor 方正姚体; the program's fonts folder
// holds the same fallback faces Linux uses.
void AddShippedFonts() {
  const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  for (const QString& file : fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.ttc")})) {
    QFontDatabase::addApplicationFont(fonts.filePath(file));
  }
}

}  // namespace velmora::platform
