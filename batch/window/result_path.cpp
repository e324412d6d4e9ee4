// SPDX-License-Identifier: MIT
#include "result_path.h"

#include <QDir>
#include <QFileInfo>

namespace velmora::batch {

QString ResultPathBeside(const QString& input, const QString& suffix) {
  const QFileInfo info(input);
  return info.dir().filePath(info.completeBaseName() + suffix + QStringLiteral(".csv"));
}

bool IsSameFile(const QString& result, const QString& input) {
  const QFileInfo result_info(result);
  return result_info.exists() &&
         result_info.canonicalFilePath() == QFileInfo(input).canonicalFilePath();
}

}  // namespace velmora::batch
