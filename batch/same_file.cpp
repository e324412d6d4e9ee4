// SPDX-License-Identifier: MIT
#include "same_file.h"

#include <QFileInfo>

namespace velmora::batch {

bool IsSameFile(const QString& output, const QString& input) {
  const QFileInfo output_info(output);
  return output_info.exists() &&
         output_info.canonicalFilePath() == QFileInfo(input).canonicalFilePath();
}

}  // namespace velmora::batch
