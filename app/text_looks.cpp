// SPDX-License-Identifier: MIT
#include "text_looks.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

using enum ControlKind;
using enum Face;
using enum Colour;

// clang-format off
constexpr std::array kTextLooks = std::to_array<TextLook>({
  // kind           face     points  bold   italic  foreground
  {kGroupBox,      kYaoTi,  18.0,   true,  true,   kButtonText},
  {kOptionButton,  kYaoTi,  14.25,  true,  true,   kButtonText},
  {kNameLabel,     kYaoTi,  18.0,   false, false,  kButtonText},
  {kUnitLabel,     kSongTi, 18.0,   false, false,  kButtonText},
  {kTextField,     kSongTi, 18.0,   false, false,  kGreen},
});
// clang-format on

}  // namespace

const TextLook* TextLookOf(ControlKind kind) {
  const auto* found = std::ranges::find(kTextLooks, kind, &TextLook::kind);
  return found == kTextLooks.end() ? nullptr : found;
}

}  // namespace velmora
