// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The window icon at `size` × `size` pixels on a transparent background: a
// thick red quarter-ring band from the lower left to the upper right, crossed
// by a green stroke from the upper left to the lower right.
QImage DrawWindowIcon(int size);
