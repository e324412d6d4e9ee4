// SPDX-License-Identifier: MIT
#pragma once

#include "model/message_sink.h"

class QWidget;

namespace velmora {

// Shows each message in a modal box over `parent`: the application title as
// caption, no icon, one OK button; returns once the box is closed.
class MessageBoxSink : public flowmodel::MessageSink {
 public:
  explicit MessageBoxSink(QWidget* parent);

  void Show(const std::string& text) override;

 private:
  QWidget* parent_;
};

}  // namespace velmora
