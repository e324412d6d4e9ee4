// SPDX-License-Identifier: MIT
#pragma once

#include <QIODevice>
#include <string>

namespace velmora::batch {

// Why the system refused to open, read or write a file, for a message in
// Chinese and English. Qt says it in the system's words, in English on
// Linux; the Chinese half is the program's own, by the error number, or by
// the kind of failure Qt saw where the number says nothing.
struct SystemReason {
  std::string chinese;
  std::string english;
};

// `error_number`: errno just after the failing call, 0 when not known (on
// Windows Qt reports through the system's own codes, not errno).
SystemReason ReasonOf(const QIODevice& device, int error_number);

}  // namespace velmora::batch
