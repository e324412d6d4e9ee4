// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace velmora {

// The two faces the window's texts are set in.
enum class Face {
  kYaoTi,   // 方正姚体: group captions, option buttons, field names
  kSongTi,  // 宋体: text fields and units
};

// Makes the small copies of the fallback faces that the program carries
// known to Qt. Once the application object exists, before any widget.
void RegisterSubsetFaces();

QFont WindowFont(Face face, qreal points, bool bold = false, bool italic = false);

}  // namespace velmora
