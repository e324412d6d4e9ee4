// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "sheet_language.h"

namespace velmora::batch {

// Where the result of the sheet `input` is saved: beside it, under the name
// velmora-batch gives a result beside its input ("readings.csv" gives
// "readings-结果.csv"). Unlike velmora-batch, the window asks before it
// replaces a file of that name rather than choosing another.
QString ResultPathBeside(const QString& input, Language language);

}  // namespace velmora::batch
