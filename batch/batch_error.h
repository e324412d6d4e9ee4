// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace velmora::batch {

// What the program cannot go on with: a bad command line, a file it cannot
// read or write, a header without the columns it needs, a quote never
// closed, bytes in no encoding it reads. Said in Chinese and in English on
// one line; it names where it was met: the command line, or a line of the
// input (0 when no line), or the output.
class BatchError : public std::runtime_error {
 public:
  enum class Where { kCommandLine, kInput, kOutput };

  BatchError(Where where, int line, const std::string& chinese, const std::string& english)
      : std::runtime_error(chinese + " (" + english + ")"),
        where_(where),
        line_(line),
        chinese_(chinese),
        english_(english) {}

  static BatchError InInput(int line, const std::string& chinese, const std::string& english) {
    return BatchError(Where::kInput, line, chinese, english);
  }
  // The input cannot be read, for the system's `reason`.
  static BatchError CannotRead(const std::string& reason) {
    return InInput(0, "读取失败: " + reason, "cannot read: " + reason);
  }

  Where where() const noexcept { return where_; }
  int line() const noexcept { return line_; }
  // The two halves of what(), for a window that speaks one language.
  const std::string& chinese() const noexcept { return chinese_; }
  const std::string& english() const noexcept { return english_; }

 private:
  Where where_;
  int line_;
  std::string chinese_;
  std::string english_;
};

}  // namespace velmora::batch
