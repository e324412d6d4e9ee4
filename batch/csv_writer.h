// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "byte_streams.h"
#include "text_codec.h"

namespace velmora::batch {

// Writes CSV rows through a large buffer: a cell is quoted when it holds a
// comma, a quote or a line break (or, first in the output, starts with
// U+FEFF); rows end with CRLF as RFC 4180 has them.
// The text is UTF-8 (after a byte-order mark when asked for) or GB18030.
class CsvWriter {
 public:
  CsvWriter(ByteSink& sink, Encoding encoding, bool byte_order_mark);

  void AddCell(std::string_view text);
  void EndRow();
  // Writes what the buffer holds. Raises BatchError when the sink fails.
  void Flush();

 private:
  ByteSink& sink_;
  Encoding encoding_;
  std::string buffer_;   // UTF-8
  std::string encoded_;  // the buffer in GB18030
  bool row_started_ = false;
  bool at_start_ = true;  // nothing written yet, not even a byte-order mark
};

}  // namespace velmora::batch
