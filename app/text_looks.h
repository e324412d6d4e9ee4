// SPDX-License-Identifier: MIT
#pragma once

#include "control_table.h"
#include "window_fonts.h"

namespace velmora {

// Font and text colour of the kinds of control that show text.
struct TextLook {
  ControlKind kind;
  Face face;
  qreal points;
  bool bold;
  bool italic;
  Colour foreground;
};

// The look of `kind`, or nullptr for a kind that shows no text.
const TextLook* TextLookOf(ControlKind kind);

}  // namespace velmora
