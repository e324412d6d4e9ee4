#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The environment variables that decide where Qt opens its windows.
struct DisplayEnvironment {
  std::string qpaPlatform;     // QT_QPA_PLATFORM
  std::string x11Display;      // DISPLAY
  std::string waylandDisplay;  // WAYLAND_DISPLAY
};

DisplayEnvironment CurrentDisplayEnvironment();

// Whether Qt will find somewhere to show the window. Without one, creating
// the application aborts with a long trace, so the program checks first.
bool CanOpenWindow(const DisplayEnvironment& environment);

// The one sentence printed instead, naming how to start `program` under a
// virtual X server.
std::string NoDisplayMessage(std::string_view program);

}  // namespace velmora
