// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace velmora::batch {

// Where the result of the sheet `input` is saved: beside it, named after it
// with `suffix` ("readings.csv" and "-结果" give "readings-结果.csv").
QString ResultPathBeside(const QString& input, const QString& suffix);

// Whether `result` names the file `input` itself (through a link, say), which
// must never be written over.
bool IsSameFile(const QString& result, const QString& input);

}  // namespace velmora::batch
