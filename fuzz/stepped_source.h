// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "byte_streams.h"

namespace fuzzcheck {

// The sizes of the pieces a short input is cut into, in turn: every
// sequence, quoted cell and line break is cut somewhere by a piece's end.
inline constexpr std::array<std::size_t, 6> kPieceSizes{1, 3, 2, 7, 64, 5};

// Hands out its bytes in reads of kPieceSizes, as a slow pipe would.
class SteppedSource : public velmora::batch::ByteSource {
 public:
  explicit SteppedSource(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Read(char* data, std::size_t size) override {
    const std::size_t step = kPieceSizes[reads_++ % kPieceSizes.size()];
    const std::size_t n = bytes_.copy(data, step < size ? step : size, at_);
    at_ += n;
    return n;
  }
  void Rewind() override {
    at_ = 0;
    reads_ = 0;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
  std::size_t reads_ = 0;
};

}  // namespace fuzzcheck
