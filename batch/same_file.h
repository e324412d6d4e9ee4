// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace velmora::batch {

// Whether the existing file `output` is the file `input` itself (also
// through a link or another spelling of its path): writing it would replace
// the sheet being read.
bool IsSameFile(const QString& output, const QString& input);

}  // namespace velmora::batch
