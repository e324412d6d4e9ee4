// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "text_codec.h"

class QIODevice;

namespace velmora::batch {

// Writes CSV rows through a large buffer: a cell is quoted when it holds a
// comma, a quote or a line break; rows end with CRLF as RFC 4180 has them.
// The text is UTF-8 (after a byte-order mark when asked for) or GB18030.
class CsvWriter {
 public:
  CsvWriter(QIODevice& device, Encoding encoding, bool byte_order_mark);

  void AddCell(std::string_view text);
  void EndRow();
  // Writes what the buffer holds. Raises BatchError when the device fails.
  void Flush();

 private:
  static constexpr std::size_t kFlushSize = 1 << 20;

  QIODevice& device_;
  Encoding encoding_;
  std::string buffer_;   // UTF-8
  std::string encoded_;  // the buffer in GB18030
  bool row_started_ = false;
};

}  // namespace velmora::batch
