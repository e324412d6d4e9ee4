// SPDX-License-Identifier: MIT
#include "text_field_set.h"

#include "text_field.h"

namespace velmora {

TextFieldSet::TextFieldSet(const std::array<TextField*, flowmodel::kFieldCount>& fields)
    : fields_(fields) {}

std::string TextFieldSet::Text(flowmodel::FieldIndex index) const {
  return fields_[static_cast<std::size_t>(index)]->text().toStdString();
}

void TextFieldSet::SetText(flowmodel::FieldIndex index, const std::string& text) {
  fields_[static_cast<std::size_t>(index)]->showProgramText(QString::fromStdString(text));
}

}  // namespace velmora
