// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

namespace velmora {

// The model and the tables hold their texts as UTF-8.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace velmora
