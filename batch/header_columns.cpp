// SPDX-License-Identifier: MIT
#include "header_columns.h"

#include <algorithm>
#include <array>
#include <utility>

#include "batch_error.h"

namespace velmora::batch {
namespace {

struct ColumnName {
  Column column;
  std::string_view chinese;
  std::string_view english;
  // The units a header may name in brackets after the name (in lower case,
  // also in Chinese): the ones the window's fields take. None listed takes
  // any bracket, for the state code has no unit.
  std::array<std::string_view, 4> units;
  std::string_view unit_shown;
};

constexpr ColumnName kColumnNames[] = {
    {Column::kBore, "管径", "bore", {"mm", "毫米"}, "mm"},
    {Column::kTemperature1, "温度1", "t1", {"℃", "°c", "c", "摄氏度"}, "℃"},
    {Column::kTemperature2, "温度2", "t2", {"℃", "°c", "c", "摄氏度"}, "℃"},
    {Column::kState, "状态", "state", {}, ""},
    {Column::kDiffPressure, "差压", "dp", {"pa", "帕"}, "Pa"},
    {Column::kFlow, "流量", "flow", {"t/h", "吨/小时"}, "t/h"},
};

const ColumnName& NameOf(Column column) { return kColumnNames[static_cast<std::size_t>(column)]; }

}  // namespace

std::string_view ColumnTitle(Column column, Language language) {
  return language == Language::kChinese ? NameOf(column).chinese : NameOf(column).english;
}

std::string ColumnHeading(Column column, Language language) {
  std::string heading(ColumnTitle(column, language));
  if (const std::string_view unit = NameOf(column).unit_shown; !unit.empty())
    heading.append("(").append(unit).append(")");
  return heading;
}

namespace {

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

HeaderName SplitHeader(std::string_view cell) {
  HeaderName header{WithoutSpaces(cell), ""};
  for (const auto& [open, close] : kBrackets) {
    if (!std::string_view(header.name).ends_with(close)) continue;
    const std::size_t at = header.name.rfind(open);
    if (at != std::string::npos && at > 0) {
      header.unit = header.name.substr(at + open.size(),
                                       header.name.size() - at - open.size() - close.size());
      header.name.erase(at);
    }
    break;
  }
  for (std::string* text : {&header.name, &header.unit})
    for (char& c : *text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return header;
}

std::optional<Column> ColumnNamed(std::string_view cell) {
  const std::string name = SplitHeader(cell).name;
  for (const ColumnName& entry : kColumnNames)
    if (name == entry.chinese || name == entry.english) return entry.column;
  return std::nullopt;
}

bool NamesNeededColumns(const CsvRecord& row) {
  std::array<bool, kColumnCount> named{};
  for (std::size_t i = 0; i < row.size(); ++i)
    if (const std::optional<Column> column = ColumnNamed(row[i]))
      named[static_cast<std::size_t>(*column)] = true;
  const auto has = [&](Column column) { return named[static_cast<std::size_t>(column)]; };
  return has(Column::kBore) && has(Column::kTemperature1) && has(Column::kTemperature2) &&
         has(Column::kState) && (has(Column::kDiffPressure) || has(Column::kFlow));
}

HeaderColumns::HeaderColumns(const CsvRecord& header,
                             const std::function<bool(std::size_t)>& ignored) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (ignored && ignored(i)) continue;
    const std::optional<Column> column = ColumnNamed(header[i]);
    if (!column) continue;
    // A figure in another unit would be read as if it were in the field's.
    const std::string unit = SplitHeader(header[i]).unit;
    const ColumnName& entry = NameOf(*column);
    if (!unit.empty() && !entry.units.front().empty() &&
        std::find(entry.units.begin(), entry.units.end(), unit) == entry.units.end()) {
      const std::string cell(header[i]);
      const std::string shown(entry.unit_shown);
      throw BatchError::InInput(header.line(), "表头 " + cell + " 的单位应为 " + shown,
                                "the header " + cell + " must be in " + shown);
    }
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
