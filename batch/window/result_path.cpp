// SPDX-License-Identifier: MIT
#include "result_path.h"

#include "result_file_name.h"

namespace velmora::batch {

QString ResultPathBeside(const QString& input, Language language) {
  return QString::fromStdString(ResultFileName(input.toStdString(), language));
}

}  // namespace velmora::batch
