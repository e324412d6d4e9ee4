// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// A 24-bit bitmap with a caption: black italic glyphs centred on a
// horizontal gradient (dark green at both ends, light grey in the middle),
// inside a thin white margin.
QImage DrawCaptionBitmap(QSize size, const QString& caption, const QFont& font);
