// SPDX-License-Identifier: MIT
#include "platform.h"

namespace velmora::platform {

// Qt built for Linux starts xcb; wayland where asked for.
std::string_view DefaultQpaPlatform() { return "xcb;wayland"; }

bool WindowsDesktopIsThere() { return false; }

void AnnounceRunning() {}

}  // namespace velmora::platform
