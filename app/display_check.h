// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

// What decides where Qt opens its windows.
struct DisplayEnvironment {
  std::string qpaPlatform;     // QT_QPA_PLATFORM
  std::string x11Display;      // DISPLAY
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  // The plugins Qt tries when qpaPlatform is empty (platform::DefaultQpaPlatform).
  std::string defaultPlatform;
  // Whether a Windows desktop is there to take a window (the "windows" plugin).
  bool windowsDesktop = false;
};

DisplayEnvironment CurrentDisplayEnvironment();

// Whether Qt will find somewhere to show the window, as far as can be told
// before Qt starts: a display named, a Windows desktop that takes windows.
bool CanOpenWindow(const DisplayEnvironment& environment);

// The one sentence printed instead, naming how to start `program` under a
// virtual X server.
std::string NoDisplayMessage(std::string_view program);

// Creates the application. Where no platform can open a window, either known
// beforehand or because Qt fails to connect to a display that is named but not
// there, prints NoDisplayMessage instead of Qt's abort and ends the program
// with status 1.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);

}  // namespace velmora
