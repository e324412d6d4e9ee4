// SPDX-License-Identifier: MIT
#pragma once

namespace velmora {

// Tells screen readers what the window's own kinds of control are: the
// banner (a PictureBox) is a picture, named by what it shows; the shape
// outlines and the empty image are decoration, with no role and no name.
// Without this they would be nameless panes that Qt names after their group
// box ("输出2"). Safe to call more than once.
void InstallAccessibleControls();

}  // namespace velmora
