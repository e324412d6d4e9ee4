// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace velmora {

// The window's title bar: the program's name and the maker's, pushed apart
// by 74 spaces so they sit at the two ends of the bar.
inline QString Form1Caption() {
  return QStringLiteral("Velmora") + QString(74, QLatin1Char(' ')) + QStringLiteral("Brenvik");
}

// The caption of every message box: the first word of the window's title.
inline QString MessageBoxCaption() { return QStringLiteral("Velmora"); }

// Shown whenever a field's text stops being a number.
inline QString InvalidEntryWarning() { return QStringLiteral("您输入错了,OK?"); }

}  // namespace velmora
