// SPDX-License-Identifier: MIT
#pragma once

#include "system_colours.h"

// Changes the desktop's system colours as the program sees them, as a change
// of colour scheme would: on Linux the application palette's roles, on
// Windows the system colour table itself. Under Wine that change outlives
// the test program until the prefix's server ends, so tests that make it run
// in a Wine prefix of their own and put the colours back.
void SetDesktopColours(const velmora::SystemColours& colours);
