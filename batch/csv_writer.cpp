// SPDX-License-Identifier: MIT
#include "csv_writer.h"

#include "block_size.h"

namespace velmora::batch {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// One pass over the cell; std::string_view::find_first_of would search the
// four characters for each of the cell's.
bool NeedsQuotes(std::string_view text, char separator) {
  for (const char c : text)
    if (c == separator || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

}  // namespace

CsvWriter::CsvWriter(ByteSink& sink, Encoding encoding, bool byte_order_mark, char separator)
    : sink_(sink), encoding_(encoding), separator_(separator) {
  buffer_.reserve(kBlockSize + 4096);
  // U+FEFF, which the UTF-16 encoders turn into their own marks.
  if (byte_order_mark && encoding != Encoding::kGb18030) {
    buffer_ = kUtf8Bom;
    at_start_ = false;
  }
}

void CsvWriter::AddCell(std::string_view text) {
  if (row_started_) buffer_ += separator_;
  row_started_ = true;
  // A first cell that starts with U+FEFF would be read back as a
  // byte-order mark and lose it.
  const bool like_a_mark = at_start_ && text.starts_with(kUtf8Bom);
  at_start_ = false;
  if (!NeedsQuotes(text, separator_) && !like_a_mark) {
    buffer_.append(text);
    return;
  }
  buffer_ += '"';
  for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos;) {
    buffer_.append(text.substr(0, quote + 1));
    buffer_ += '"';
    text.remove_prefix(quote + 1);
  }
  buffer_.append(text);
  buffer_ += '"';
}

void CsvWriter::EndRow() {
  buffer_ += "\r\n";
  row_started_ = false;
  if (buffer_.size() >= kBlockSize) Flush();
}

void CsvWriter::Flush() {
  std::string_view bytes = buffer_;
  if (encoding_ != Encoding::kUtf8) {
    encoded_.clear();
    if (encoding_ == Encoding::kGb18030) {
      EncodeGb18030(buffer_, encoded_);
    } else {
      EncodeUtf16(buffer_, encoding_ == Encoding::kUtf16Be, encoded_);
    }
    bytes = encoded_;
  }
  sink_.Write(bytes);
  buffer_.clear();
}

}  // namespace velmora::batch
