// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "byte_streams.h"
#include "line_counter.h"
#include "text_blocks.h"
#include "text_codec.h"

namespace velmora::batch {

// The input's text as UTF-8, read in large blocks: checked when it is UTF-8,
// decoded when it is GB18030 or UTF-16; a byte-order mark at the start is
// dropped. A workbook's leading bytes are refused.
class DecodedInput : public TextBlocks {
 public:
  DecodedInput(ByteSource& source, Encoding encoding);

  // The next block of text; empty at the end of the input. Raises
  // BatchError naming the line of bytes that are not in the encoding, or
  // when the device cannot be read.
  std::string_view Next() override;

  // Bytes read from the source so far.
  std::size_t bytes_read() const noexcept { return bytes_read_; }

 private:
  // Fills raw_ after the bytes carried over; false at the end of the input.
  bool ReadBlock();
  // Moves what a cut-off sequence left of the last block to the front.
  void DropTaken();
  // Checks or decodes `block`; the text handed on is `text`.
  CodecProgress Decode(std::string_view block, std::string_view& text);
  [[noreturn]] void FailAt(std::string_view text_before) const;

  ByteSource& source_;
  Encoding encoding_;
  std::string raw_;
  std::size_t raw_size_ = 0;  // bytes in raw_, carried ones included
  std::size_t taken_ = 0;     // of them, handed on by the last call
  std::string decoded_;
  LineCounter lines_;  // over the text handed on so far
  std::size_t bytes_read_ = 0;
  bool at_start_ = true;
  bool at_end_ = false;
};

// How many bytes at the start of an input tell a workbook or a byte-order
// mark.
inline constexpr std::size_t kLeadingBytes = 8;

// Raises BatchError when `head` starts as an Excel or WPS workbook does
// (.xlsx as a ZIP archive, .xls and .et as an OLE2 compound file).
void RefuseWorkbook(std::string_view head);

// UTF-16 by its byte-order mark at the start of `head`.
std::optional<Encoding> Utf16ByMark(std::string_view head);

// Which encoding a whole input is in: UTF-16 when it starts with its
// byte-order mark, else UTF-8 when all of it is valid UTF-8, else GB18030
// when all of it is valid GB18030. Reads the source (to its end, but for
// UTF-16). Raises BatchError for a workbook, or naming the first line where
// it is neither. `cancel_requested`, when given, is asked between blocks;
// when it says yes, the search ends with no encoding.
std::optional<Encoding> DetectEncoding(ByteSource& source,
                                       const std::function<bool()>& cancel_requested = {});

}  // namespace velmora::batch
