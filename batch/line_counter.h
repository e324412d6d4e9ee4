// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace velmora::batch {

// Counts lines as a text editor numbers them, over text that arrives in
// pieces: a line ends at a line feed, a carriage return, or the two
// together, also when a piece ends between them.
class LineCounter {
 public:
  void Feed(std::string_view text) {
    for (const char c : text) {
      if (c == '\n') {
        if (!after_return_) ++line_;
        after_return_ = false;
      } else if (c == '\r') {
        ++line_;
        after_return_ = true;
      } else {
        after_return_ = false;
      }
    }
  }

  // The number of the line the text fed so far has reached, from 1.
  int line() const noexcept { return line_; }

 private:
  int line_ = 1;
  bool after_return_ = false;
};

}  // namespace velmora::batch
