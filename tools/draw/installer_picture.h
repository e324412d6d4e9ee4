// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QImage>

// The picture at the left of the Windows installer's finish page (164 × 314
// pixels there): the caption bitmaps' gradient and white margin, the window
// icon in the upper half and the program's name below it in black italic,
// like the banner's.
QImage DrawInstallerPicture(QSize size, const QString& name, const QFont& font);
