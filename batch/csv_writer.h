// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "byte_streams.h"
#include "text_codec.h"

namespace velmora::batch {

// Writes CSV rows through a large buffer: cells between separators (commas,
// or what the input had), a cell quoted when it holds the separator, a quote
// or a line break (or, first in the output, starts with U+FEFF); rows end
// with CRLF as RFC 4180 has them. The text is in the encoding asked for;
// UTF-8 and UTF-16 after a byte-order mark when asked for.
class CsvWriter {
 public:
  CsvWriter(ByteSink& sink, Encoding encoding, bool byte_order_mark, char separator = ',');

  void AddCell(std::string_view text);
  void EndRow();
  // Writes what the buffer holds. Raises BatchError when the sink fails.
  void Flush();

 private:
  ByteSink& sink_;
  Encoding encoding_;
  std::string buffer_;   // UTF-8
  std::string encoded_;  // the buffer in another encoding
  char separator_;
  bool row_started_ = false;
  bool at_start_ = true;  // nothing written yet, not even a byte-order mark
};

}  // namespace velmora::batch
