// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::batch {

// One row of a CSV file: its cells' texts (UTF-8, quotes taken off) and the
// line it starts on. A record read into again keeps its cells' storage, so
// reading row after row allocates nothing once the longest row was seen.
class CsvRecord {
 public:
  std::size_t size() const noexcept { return size_; }
  std::string_view operator[](std::size_t index) const { return cells_[index]; }
  int line() const noexcept { return line_; }

  // True when every cell is empty: a blank line, or a row of commas.
  bool IsBlank() const {
    for (std::size_t i = 0; i < size_; ++i)
      if (!cells_[i].empty()) return false;
    return true;
  }

  void Clear(int line) {
    size_ = 0;
    line_ = line;
  }
  std::string& AddCell() {
    if (size_ == cells_.size()) cells_.emplace_back();
    std::string& cell = cells_[size_++];
    cell.clear();
    return cell;
  }
  std::string& LastCell() { return cells_[size_ - 1]; }

 private:
  std::vector<std::string> cells_;
  std::size_t size_ = 0;
  int line_ = 0;
};

}  // namespace velmora::batch
