// SPDX-License-Identifier: MIT
#include <cstdio>

#include "console.h"

namespace velmora::batch::console {

std::vector<std::string> Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

void UseBinaryStreams() {}

void WriteText(Stream stream, std::string_view utf8) {
  std::FILE* file = stream == Stream::kOutput ? stdout : stderr;
  std::fwrite(utf8.data(), 1, utf8.size(), file);
  std::fflush(file);
}

// A program started from a file manager here has no terminal at all, and
// nobody to press a key.
bool HasOwnConsole() { return false; }

void WaitForKey() { std::getchar(); }

}  // namespace velmora::batch::console
