// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace velmora {

// What a paste puts into a field, so that the field shows exactly what is
// read: the line breaks at the ends of the pasted text are dropped (a cell
// copied from a spreadsheet ends with one), and each line break inside it
// becomes the space a field shows for it, never a hidden character. A
// carriage return followed by a line feed is one break.
QString PastedText(const QString& pasted);

}  // namespace velmora
