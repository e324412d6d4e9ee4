// SPDX-License-Identifier: MIT
#include "result_path.h"

#include <QFileInfo>

#include "result_file_name.h"

namespace velmora::batch {

QString ResultPathBeside(const QString& input, Language language) {
  return QString::fromStdString(ResultFileName(input.toStdString(), language));
}

bool IsSameFile(const QString& result, const QString& input) {
  const QFileInfo result_info(result);
  return result_info.exists() &&
         result_info.canonicalFilePath() == QFileInfo(input).canonicalFilePath();
}

}  // namespace velmora::batch
