// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace velmora::batch {

// Text (UTF-8) handed on a block at a time.
class TextBlocks {
 public:
  virtual ~TextBlocks() = default;
  // The next block; empty at the end. Valid until the next call.
  virtual std::string_view Next() = 0;
};

// Text read ahead from `rest`, handed on again before the rest of it, so
// that a sheet's first rows can be looked at before they are read.
class ReplayedText : public TextBlocks {
 public:
  ReplayedText(std::string read_ahead, TextBlocks& rest)
      : read_ahead_(std::move(read_ahead)), rest_(rest) {}
  std::string_view Next() override {
    if (!replayed_) {
      replayed_ = true;
      if (!read_ahead_.empty()) return read_ahead_;
    }
    // Handed on and read: its memory is not needed any more.
    std::string().swap(read_ahead_);
    return rest_.Next();
  }

 private:
  std::string read_ahead_;
  TextBlocks& rest_;
  bool replayed_ = false;
};

// A text in memory as one block.
class TextInMemory : public TextBlocks {
 public:
  explicit TextInMemory(std::string_view text) : text_(text) {}
  std::string_view Next() override { return std::exchange(text_, std::string_view()); }

 private:
  std::string_view text_;
};

}  // namespace velmora::batch
