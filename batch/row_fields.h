// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "model/field_set.h"
#include "model/message_sink.h"

namespace velmora::batch {

// The window's eleven fields for one row: the row's cells are typed into
// the input fields, the run writes its results into the others. Reused row
// after row, so the texts keep their storage.
class RowFields : public flowmodel::FieldSet {
 public:
  std::string Text(flowmodel::FieldIndex index) const override { return texts_[Slot(index)]; }
  void SetText(flowmodel::FieldIndex index, const std::string& text) override {
    texts_[Slot(index)] = text;
  }
  std::string& operator[](flowmodel::FieldIndex index) { return texts_[Slot(index)]; }

 private:
  static std::size_t Slot(flowmodel::FieldIndex index) { return static_cast<std::size_t>(index); }

  std::array<std::string, flowmodel::kFieldCount> texts_;
};

// Keeps the message a run would show in its box.
class KeptMessage : public flowmodel::MessageSink {
 public:
  void Show(const std::string& text) override {
    text_ = text;
    shown_ = true;
  }
  void Clear() {
    text_.clear();
    shown_ = false;
  }
  bool shown() const noexcept { return shown_; }
  const std::string& text() const noexcept { return text_; }

 private:
  std::string text_;
  bool shown_ = false;
};

}  // namespace velmora::batch
