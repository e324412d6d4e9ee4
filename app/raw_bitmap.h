// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QString>

namespace velmora {

// A picture stored as the pixels a pixmap holds, so that showing it costs a
// copy and no decoding. The file is three little-endian 32-bit words, width,
// height and QImage::Format, then the rows, four bytes a pixel; the
// resources/draw program writes it next to the PNG it draws.
QPixmap RawBitmap(const QString& path);

}  // namespace velmora
