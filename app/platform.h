// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// Everything the program does differently on Linux and on Windows. Each
// function has one definition in platform_linux.cpp and one in
// platform_windows.cpp; the build compiles the one for its target.
namespace velmora::platform {

// The Qt platform plugins Qt tries, in order, when QT_QPA_PLATFORM is unset.
std::string_view DefaultQpaPlatform();

// Whether the desktop accepts a top-level window right now. Only Windows can
// be asked before Qt starts; Wine without an X server says no.
bool DesktopAcceptsWindows();

}  // namespace velmora::platform
