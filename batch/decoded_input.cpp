// SPDX-License-Identifier: MIT
#include "decoded_input.h"

#include <algorithm>

#include "batch_error.h"
#include "block_size.h"

namespace velmora::batch {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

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

std::string_view DecodedInput::Next() {
  DropTaken();
  while (!at_end_) {
    at_end_ = !ReadBlock();
    std::size_t start = 0;
    if (at_start_ && encoding_ == Encoding::kUtf8) {
      // Wait for three bytes, or the end, before deciding on the mark.
      if (raw_size_ < kUtf8Bom.size() && !at_end_) continue;
      if (std::string_view(raw_.data(), raw_size_).starts_with(kUtf8Bom)) start = kUtf8Bom.size();
    }
    at_start_ = false;

    const std::string_view block(raw_.data() + start, raw_size_ - start);
    decoded_.clear();
    const CodecProgress progress = encoding_ == Encoding::kUtf8
                                       ? CheckUtf8(block, at_end_)
                                       : DecodeGb18030(block, at_end_, &decoded_);
    if (progress.invalid) FailAt(block, progress.consumed);
    const std::string_view taken = block.substr(0, progress.consumed);
    lines_.Feed(taken);
    taken_ = start + progress.consumed;
    // UTF-8 is handed on where it lies, until the next call.
    const std::string_view text = encoding_ == Encoding::kUtf8 ? taken : decoded_;
    if (!text.empty()) return text;
    DropTaken();
  }
  return {};
}

void DecodedInput::FailAt(std::string_view block, std::size_t offset) const {
  LineCounter lines = lines_;
  lines.Feed(block.substr(0, offset));
  if (encoding_ == Encoding::kUtf8) {
    throw BatchError::InInput(lines.line(), "不是 UTF-8 编码的字节", "bytes that are not UTF-8");
  }
  throw BatchError::InInput(lines.line(), "不是 GB18030 编码的字节", "bytes that are not GB18030");
}

Encoding DetectEncoding(ByteSource& source) {
  std::string raw(kBlockSize, '\0');
  std::size_t size = 0;
  // Each encoding is followed until its first invalid byte.
  struct Candidate {
    Encoding encoding = Encoding::kUtf8;
    std::size_t carried = 0;  // bytes of the last block not yet taken
    bool invalid = false;
    LineCounter lines;  // over the bytes taken
  };
  Candidate candidates[2];
  candidates[1].encoding = Encoding::kGb18030;
  bool at_end = false;
  while (!at_end) {
    // Both candidates read from the same buffer: keep what either carries.
    std::size_t keep = 0;
    for (const Candidate& c : candidates) keep = std::max(keep, c.invalid ? 0 : c.carried);
    std::copy(raw.begin() + static_cast<std::ptrdiff_t>(size - keep),
              raw.begin() + static_cast<std::ptrdiff_t>(size), raw.begin());
    size = keep;
    const std::size_t read = source.Read(raw.data() + size, raw.size() - size);
    at_end = read == 0;
    size += read;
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
