// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "system_colours.h"

// Everything the program does differently on Linux and on Windows. Each
// function has one definition in platform_linux.cpp and one in
// platform_windows.cpp; the build compiles the one for its target.
namespace velmora::platform {

// The Qt platform plugins Qt tries, in order, when QT_QPA_PLATFORM is unset.
std::string_view DefaultQpaPlatform();

// Whether a Windows desktop is there to take a top-level window right now:
// never on Linux; on Windows always, except under Wine without an X server.
// Only Windows can be asked this before Qt starts.
bool WindowsDesktopIsThere();

// The desktop's system colours as they are now. Windows keeps a table of
// them, the one its high-contrast themes change, and the window is painted
// in those, as the programs beside it are. Linux desktops keep no such
// table: the application palette's roles stand in for them there.
SystemColours DesktopColours();

// Lets the Windows installer and uninstaller see that the program runs from
// their folder, for as long as this process lives, so that they refuse to
// replace or remove its files under it: a named mutex, named after the
// program's folder as packaging/windows/NSIS.template.in names it. Nothing on
// Linux, where the package manager may replace a running program's files.
void AnnounceRunning();

}  // namespace velmora::platform
