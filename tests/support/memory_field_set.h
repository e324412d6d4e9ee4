// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "model/field_set.h"

namespace testsupport {

using FieldTexts = std::array<std::string, flowmodel::kFieldCount>;

// The eleven field texts held in memory, with every write recorded in order.
class MemoryFieldSet : public flowmodel::FieldSet {
 public:
  MemoryFieldSet() = default;
  explicit MemoryFieldSet(FieldTexts initial) : texts(std::move(initial)) {}

  std::string Text(flowmodel::FieldIndex field) const override { return texts[Slot(field)]; }
  void SetText(flowmodel::FieldIndex field, const std::string& text) override {
    texts[Slot(field)] = text;
    written.push_back(field);
  }

  std::string& operator[](flowmodel::FieldIndex field) { return texts[Slot(field)]; }
  const std::string& operator[](flowmodel::FieldIndex field) const { return texts[Slot(field)]; }

  FieldTexts texts;
  std::vector<flowmodel::FieldIndex> written;

 private:
  static std::size_t Slot(flowmodel::FieldIndex field) { return static_cast<std::size_t>(field); }
};

}  // namespace testsupport
