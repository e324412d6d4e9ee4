// SPDX-License-Identifier: MIT
#include "header_columns.h"

#include <utility>

#include "batch_error.h"

namespace velmora::batch {
namespace {

struct ColumnName {
  Column column;
  std::string_view chinese;
  std::string_view english;
};

constexpr ColumnName kColumnNames[] = {
    {Column::kBore, "管径", "bore"},        {Column::kTemperature1, "温度1", "t1"},
    {Column::kTemperature2, "温度2", "t2"}, {Column::kState, "状态", "state"},
    {Column::kDiffPressure, "差压", "dp"},  {Column::kFlow, "流量", "flow"},
};

const ColumnName& NameOf(Column column) { return kColumnNames[static_cast<std::size_t>(column)]; }

std::string BothNames(Column column) {
  return std::string(NameOf(column).chinese) + "/" + std::string(NameOf(column).english);
}

// Spaces as a spreadsheet user may type them: ASCII, no-break, ideographic.
constexpr std::string_view kSpaces[] = {" ", "\t", "\xC2\xA0", "\xE3\x80\x80"};

// Brackets around a unit, ASCII and full-width: (), [], （）, 【】.
constexpr std::pair<std::string_view, std::string_view> kBrackets[] = {
    {"(", ")"}, {"[", "]"}, {"\xEF\xBC\x88", "\xEF\xBC\x89"}, {"\xE3\x80\x90", "\xE3\x80\x91"}};

std::string WithoutSpaces(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    bool space = false;
    for (std::string_view s : kSpaces) {
      if (text.starts_with(s)) {
        text.remove_prefix(s.size());
        space = true;
        break;
      }
    }
    if (space) continue;
    out += text.front();
    text.remove_prefix(1);
  }
  return out;
}

}  // namespace

std::string NormalisedName(std::string_view cell) {
  std::string name = WithoutSpaces(cell);
  for (const auto& [open, close] : kBrackets) {
    if (!std::string_view(name).ends_with(close)) continue;
    const std::size_t at = name.rfind(open);
    if (at != std::string::npos && at > 0) name.erase(at);
    break;
  }
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

std::optional<Column> ColumnNamed(std::string_view cell) {
  const std::string name = NormalisedName(cell);
  for (const ColumnName& entry : kColumnNames)
    if (name == entry.chinese || name == entry.english) return entry.column;
  return std::nullopt;
}

HeaderColumns::HeaderColumns(const CsvRecord& header) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::optional<Column> column = ColumnNamed(header[i]);
    if (!column) continue;
    auto& slot = index_[static_cast<std::size_t>(*column)];
    if (slot) {
      throw BatchError::InInput(header.line(), "表头里 " + BothNames(*column) + " 列出现了两次",
                                "the header names the column " + BothNames(*column) + " twice");
    }
    slot = i;
  }
  std::string missing_chinese, missing_english;
  const auto miss = [&](std::string_view chinese, std::string_view english) {
    missing_chinese += (missing_chinese.empty() ? "" : "、") + std::string(chinese);
    missing_english += (missing_english.empty() ? "" : ", ") + std::string(english);
  };
  for (Column needed :
       {Column::kBore, Column::kTemperature1, Column::kTemperature2, Column::kState})
    if (!has(needed)) miss(BothNames(needed), BothNames(needed));
  if (!has(Column::kDiffPressure) && !has(Column::kFlow)) {
    miss(BothNames(Column::kDiffPressure) + " 或 " + BothNames(Column::kFlow),
         BothNames(Column::kDiffPressure) + " or " + BothNames(Column::kFlow));
  }
  if (!missing_chinese.empty()) {
    throw BatchError::InInput(header.line(), "表头缺少列: " + missing_chinese,
                              "the header lacks the column " + missing_english);
  }
}

}  // namespace velmora::batch
