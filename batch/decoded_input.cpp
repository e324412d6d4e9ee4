// SPDX-License-Identifier: MIT
#include "decoded_input.h"

#include <algorithm>

#include "batch_error.h"
#include "block_size.h"

namespace velmora::batch {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// The leading bytes of the files spreadsheets save their workbooks in.
constexpr std::string_view kWorkbookStarts[] = {
    {"PK\x03\x04", 4},                   // ZIP: .xlsx, and WPS's own
    "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1",  // OLE2 compound file: .xls, .et
};

std::string_view MarkOf(Encoding encoding) {
  switch (encoding) {
    case Encoding::kUtf8: return kUtf8Mark;
    case Encoding::kUtf16Le: return kUtf16LeMark;
    case Encoding::kUtf16Be: return kUtf16BeMark;
    case Encoding::kGb18030: break;
  }
  return {};
}

// Reads into `raw` until it holds its first `wanted` bytes, or the input
// ends; returns how many it holds.
std::size_t ReadFirst(ByteSource& source, std::string& raw, std::size_t wanted) {
  std::size_t size = 0;
  while (size < wanted) {
    const std::size_t read = source.Read(raw.data() + size, wanted - size);
    if (read == 0) break;
    size += read;
  }
  return size;
}

}  // namespace

void RefuseWorkbook(std::string_view head) {
  for (const std::string_view start : kWorkbookStarts) {
    if (head.starts_with(start)) {
      throw BatchError::InInput(0, "这是 Excel 工作簿, 请在表格程序中另存为 CSV",
                                "this is an Excel workbook: save it as CSV in the spreadsheet "
                                "program");
    }
  }
}

std::optional<Encoding> Utf16ByMark(std::string_view head) {
  if (head.starts_with(kUtf16LeMark)) return Encoding::kUtf16Le;
  if (head.starts_with(kUtf16BeMark)) return Encoding::kUtf16Be;
  return std::nullopt;
}

DecodedInput::DecodedInput(ByteSource& source, Encoding encoding)
    : source_(source), encoding_(encoding), raw_(kBlockSize, '\0') {}

bool DecodedInput::ReadBlock() {
  const std::size_t read = source_.Read(raw_.data() + raw_size_, raw_.size() - raw_size_);
  raw_size_ += read;
  bytes_read_ += read;
  return read > 0;
}

void DecodedInput::DropTaken() {
  std::copy(raw_.begin() + static_cast<std::ptrdiff_t>(taken_),
            raw_.begin() + static_cast<std::ptrdiff_t>(raw_size_), raw_.begin());
  raw_size_ -= taken_;
  taken_ = 0;
}

CodecProgress DecodedInput::Decode(std::string_view block, std::string_view& text) {
  decoded_.clear();
  CodecProgress progress;
  switch (encoding_) {
    case Encoding::kUtf8:
      progress = CheckUtf8(block, at_end_);
      // UTF-8 is handed on where it lies, until the next call.
      text = block.substr(0, progress.consumed);
      return progress;
    case Encoding::kGb18030: progress = DecodeGb18030(block, at_end_, &decoded_); break;
    case Encoding::kUtf16Le:
    case Encoding::kUtf16Be:
      progress = DecodeUtf16(block, encoding_ == Encoding::kUtf16Be, at_end_, decoded_);
      break;
  }
  text = decoded_;
  return progress;
}

std::string_view DecodedInput::Next() {
  DropTaken();
  while (!at_end_) {
    at_end_ = !ReadBlock();
    std::size_t start = 0;
    if (at_start_) {
      // Wait for the leading bytes, or the end, before deciding on them.
      if (raw_size_ < kLeadingBytes && !at_end_) continue;
      const std::string_view head(raw_.data(), raw_size_);
      RefuseWorkbook(head);
      if (head.starts_with(MarkOf(encoding_))) start = MarkOf(encoding_).size();
    }
    at_start_ = false;

    const std::string_view block(raw_.data() + start, raw_size_ - start);
    std::string_view text;
    const CodecProgress progress = Decode(block, text);
    if (progress.invalid) FailAt(text);
    lines_.Feed(text);
    taken_ = start + progress.consumed;
    if (!text.empty()) return text;
    DropTaken();
  }
  return {};
}

void DecodedInput::FailAt(std::string_view text_before) const {
  LineCounter lines = lines_;
  lines.Feed(text_before);
  const std::string name(EncodingName(encoding_));
  throw BatchError::InInput(lines.line(), "不是 " + name + " 编码的字节",
                            "bytes that are not " + name);
}

std::optional<Encoding> DetectEncoding(ByteSource& source,
                                       const std::function<bool()>& cancel_requested) {
  std::string raw(kBlockSize, '\0');
  std::size_t size = ReadFirst(source, raw, kLeadingBytes);
  const std::string_view head(raw.data(), size);
  RefuseWorkbook(head);
  if (const std::optional<Encoding> utf16 = Utf16ByMark(head)) return *utf16;

  // Each encoding is followed until its first invalid byte.
  struct Candidate {
    Encoding encoding = Encoding::kUtf8;
    std::size_t carried = 0;  // bytes of the last block not yet taken
    bool invalid = false;
    LineCounter lines;  // over the bytes taken
  };
  Candidate candidates[2];
  candidates[1].encoding = Encoding::kGb18030;
  std::size_t fresh = size;  // bytes read but not yet looked at
  bool at_end = false;
  while (!at_end) {
    if (cancel_requested && cancel_requested()) return std::nullopt;
    // Both candidates read from the same buffer: keep what either carries.
    std::size_t keep = 0;
    for (const Candidate& c : candidates) keep = std::max(keep, c.invalid ? 0 : c.carried);
    std::copy(raw.begin() + static_cast<std::ptrdiff_t>(size - fresh - keep),
              raw.begin() + static_cast<std::ptrdiff_t>(size), raw.begin());
    size = keep + fresh;
    const std::size_t read = source.Read(raw.data() + size, raw.size() - size);
    at_end = read == 0;
    size += read;
    fresh = 0;
    for (Candidate& c : candidates) {
      if (c.invalid) continue;
      const std::string_view block(raw.data() + (keep - c.carried), size - (keep - c.carried));
      const CodecProgress progress = c.encoding == Encoding::kUtf8
                                         ? CheckUtf8(block, at_end)
                                         : DecodeGb18030(block, at_end, nullptr);
      c.lines.Feed(block.substr(0, progress.consumed));
      c.invalid = progress.invalid;
      c.carried = block.size() - progress.consumed;
    }
    if (candidates[0].invalid && candidates[1].invalid) break;
  }
  for (const Candidate& c : candidates)
    if (!c.invalid) return c.encoding;
  // The input is neither from the later of the two first faults on.
  const int line = std::max(candidates[0].lines.line(), candidates[1].lines.line());
  throw BatchError::InInput(line, "既不是 UTF-8 也不是 GB18030 编码的字节",
                            "bytes that are neither UTF-8 nor GB18030");
}

}  // namespace velmora::batch
