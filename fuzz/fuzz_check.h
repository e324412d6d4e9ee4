// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A broken invariant ends the run at once with a readable note; libFuzzer
// then saves the input that caused it, and the replay tool names the file.
#define FUZZ_CHECK(condition, detail)                                              \
  do {                                                                             \
    if (!(condition)) ::fuzzcheck::Fail(#condition, __FILE__, __LINE__, (detail)); \
  } while (false)

namespace fuzzcheck {

[[noreturn]] inline void Fail(const char* condition, const char* file, int line,
                              const std::string& detail) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s\n  %s\n", file, line, condition,
               detail.c_str());
  std::abort();
}

// The text as a C-escaped literal, so a failure message shows control
// characters and stray bytes.
inline std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text.substr(0, 200)) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
    }
  }
  if (text.size() > 200) out += "...";
  return out + "\"";
}

}  // namespace fuzzcheck
