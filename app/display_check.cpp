#include "display_check.h"

#include <cstdlib>
#include <ranges>

namespace velmora {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// "xcb:option=1" names the plugin "xcb".
std::string_view PluginName(std::string_view entry) { return entry.substr(0, entry.find(':')); }

bool PluginCanOpen(std::string_view plugin, const DisplayEnvironment& environment) {
  if (plugin == "xcb") return !environment.x11Display.empty();
  if (plugin.starts_with("wayland")) return !environment.waylandDisplay.empty();
  return true;  // offscreen, vnc, eglfs, linuxfb, ... need no display server
}

}  // namespace

DisplayEnvironment CurrentDisplayEnvironment() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")};
}

bool CanOpenWindow(const DisplayEnvironment& environment) {
  if (environment.qpaPlatform.empty()) {
    return !environment.x11Display.empty() || !environment.waylandDisplay.empty();
  }
  // Qt tries each plugin of a ';'-separated list in turn.
  for (const auto entry : std::views::split(environment.qpaPlatform, ';')) {
    if (PluginCanOpen(PluginName(std::string_view(entry.begin(), entry.end())), environment)) {
      return true;
    }
  }
  return false;
}

std::string NoDisplayMessage(std::string_view program) {
  return "There is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
         "run it under a virtual X server with: xvfb-run -a -s \"-screen 0 1024x768x24\" " +
         std::string(program);
}

}  // namespace velmora
