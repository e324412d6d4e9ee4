// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace flowmodel {

// Shows one message to the user (UTF-8) and returns once it was dismissed.
// In the window this is a modal box with a single OK button and no icon.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void Show(const std::string& text) = 0;
};

}  // namespace flowmodel
