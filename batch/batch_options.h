// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "row_runner.h"
#include "text_codec.h"

namespace velmora::batch {

// What the command line asks for.
struct BatchOptions {
  enum class Action { kConvert, kHelp, kVersion };
  Action action = Action::kConvert;

  // Files, or "-" alone for standard input; none for one case. Several
  // are each written beside themselves.
  std::vector<std::string> inputs;
  std::string output;  // empty or "-" for standard output
  std::optional<Encoding> encoding;
  bool byte_order_mark = true;
  std::optional<char> separator;
  bool check = false;
  Language language = Language::kChinese;

  // One case given on the command line instead of a file.
  struct Case {
    std::string bore, t1, t2, state;
    std::optional<std::string> diff_pressure, flow;
  };
  std::optional<Case> single_case;
};

// Reads the arguments after the program's name (UTF-8). Raises BatchError
// (on the command line) for an unknown option, a missing value, or a
// mixture that means nothing.
BatchOptions ParseOptions(const std::vector<std::string>& arguments);

// The help text, in Chinese and English.
std::string HelpText();

}  // namespace velmora::batch
