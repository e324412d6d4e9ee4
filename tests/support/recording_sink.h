// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "model/message_sink.h"

namespace testsupport {

// Keeps every message instead of showing it.
class RecordingSink : public flowmodel::MessageSink {
 public:
  void Show(const std::string& text) override { messages.push_back(text); }

  std::vector<std::string> messages;
};

}  // namespace testsupport
