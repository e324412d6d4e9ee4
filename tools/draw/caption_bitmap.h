// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// A 24-bit bitmap with a caption: black italic glyphs centred on a
// horizontal gradient (dark green at both ends, light grey in the middle),
// inside a thin white margin. `size` and the font are in the picture's own
// pixels; `scale` draws the same picture that many times larger, for screens
// with that many device pixels to each of the picture's.
QImage DrawCaptionBitmap(QSize size, const QString& caption, const QFont& font, int scale = 1);
