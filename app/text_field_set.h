// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "model/field_set.h"

namespace velmora {

class TextField;

// The eleven text fields of the window, seen by the calculation runs. A write
// sets the field's text like typing would, with the same change check, and
// shows it from its first character.
class TextFieldSet : public flowmodel::FieldSet {
 public:
  explicit TextFieldSet(const std::array<TextField*, flowmodel::kFieldCount>& fields);

  std::string Text(flowmodel::FieldIndex index) const override;
  void SetText(flowmodel::FieldIndex index, const std::string& text) override;

 private:
  std::array<TextField*, flowmodel::kFieldCount> fields_;
};

}  // namespace velmora
