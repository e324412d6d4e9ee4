#pragma once

#include <array>

#include "field_set.h"

class QLineEdit;

namespace velmora {

// The eleven text fields of the window, seen by the calculation runs. A write
// sets the field's text like typing would, with the same change check.
class TextFieldSet : public flowmodel::FieldSet {
 public:
  explicit TextFieldSet(const std::array<QLineEdit*, flowmodel::kFieldCount>& fields);

  std::string Text(flowmodel::FieldIndex index) const override;
  void SetText(flowmodel::FieldIndex index, const std::string& text) override;

 private:
  std::array<QLineEdit*, flowmodel::kFieldCount> fields_;
};

}  // namespace velmora
