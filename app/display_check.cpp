// SPDX-License-Identifier: MIT
#include "display_check.h"

#include <cstdio>
#include <cstdlib>
#include <ranges>
#include <vector>

#include "platform.h"

namespace velmora {
namespace {

// An unset variable and one set to an empty value both give "", and callers treat both as naming
// nothing.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// "xcb:option=1" names the plugin "xcb".
std::string_view PluginName(std::string_view entry) { return entry.substr(0, entry.find(':')); }

// Only xcb, the wayland plugins and the Windows plugins can be ruled out here; any other name is
// assumed to open. For example, "wayland-egl" needs WAYLAND_DISPLAY.
bool PluginCanOpen(std::string_view plugin, const DisplayEnvironment& environment) {
  if (plugin == "xcb") return !environment.x11Display.empty();
  if (plugin.starts_with("wayland")) return !environment.waylandDisplay.empty();
  if (plugin == "windows" || plugin == "direct2d") return environment.windowsDesktop;
  return true;  // offscreen, minimal, vnc, eglfs, linuxfb, ... need no display server
}

// std::_Exit runs no atexit handlers or static destructors and need not flush streams, which is
// why stderr is flushed first.
[[noreturn]] void ExplainNoDisplay(std::string_view program) {
  std::fprintf(stderr, "%s\n", NoDisplayMessage(program).c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// Qt's messages while the application is being created: held back, and passed
// on only if a platform opened. Qt's last word when none did is a fatal
// message, which ends the program with ours instead.
struct HeldMessage {
  QtMsgType type;
  // The context's strings are copied into owned strings so that a held message does not rely on
  // pointers given only for the handler call.
  std::string category;
  std::string file;
  int line;
  std::string function;
  QString text;
};

// State shared by OpenApplication and HoldMessage while the application is being constructed;
// handlerBefore is set before HoldMessage is installed.
std::vector<HeldMessage> heldMessages;
QtMessageHandler handlerBefore = nullptr;
std::string startedProgram;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Only the fatal message about no platform plugin is replaced by ours. Any other fatal message
  // goes straight to the earlier handler instead of being held.
  if (type == QtFatalMsg &&
      text.contains(QStringLiteral("no Qt platform plugin could be initialized"))) {
    ExplainNoDisplay(startedProgram);
  }
  if (type == QtFatalMsg) {
    handlerBefore(type, context, text);
    return;
  }
  // Null fields of the context become empty strings.
  heldMessages.push_back({type, context.category ? context.category : "",
                          context.file ? context.file : "", context.line,
                          context.function ? context.function : "", text});
}

void PassOnHeldMessages() {
  for (const HeldMessage& held : heldMessages) {
    // The context is rebuilt from the held strings, which outlive this call.
    const QMessageLogContext context(held.file.c_str(), held.line, held.function.c_str(),
                                     held.category.c_str());
    handlerBefore(held.type, context, held.text);
  }
  heldMessages.clear();
}

}  // namespace

DisplayEnvironment CurrentDisplayEnvironment() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          std::string(platform::DefaultQpaPlatform()), platform::WindowsDesktopIsThere()};
}

bool CanOpenWindow(const DisplayEnvironment& environment) {
  // QT_QPA_PLATFORM, when set, replaces the default list. For example, "wayland;xcb" with only
  // DISPLAY set fails on wayland but passes on xcb, so this returns true.
  const std::string_view plugins =
      environment.qpaPlatform.empty() ? environment.defaultPlatform : environment.qpaPlatform;
  // Qt tries each plugin of a ';'-separated list in turn.
  for (const auto entry : std::views::split(plugins, ';')) {
    if (PluginCanOpen(PluginName(std::string_view(entry.begin(), entry.end())), environment)) {
      return true;
    }
  }
  return false;
}

std::string NoDisplayMessage(std::string_view program) {
  return "There is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY names "
         "one that answers); run it under a virtual X server with: "
         "xvfb-run -a -s \"-screen 0 1024x768x24\" " +
         std::string(program);
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
  // argv[0] is what the message tells the user to run; "velmora" is used when there are no
  // arguments.
  startedProgram = argc > 0 ? argv[0] : "velmora";
  if (!CanOpenWindow(CurrentDisplayEnvironment())) ExplainNoDisplay(startedProgram);
  // HoldMessage is installed only while QApplication is constructed. The earlier handler is
  // restored afterwards and the held messages are passed on in order; if the platform fails,
  // HoldMessage ends the program first.
  handlerBefore = qInstallMessageHandler(HoldMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(handlerBefore);
  PassOnHeldMessages();
  return application;
}

}  // namespace velmora
