// SPDX-License-Identifier: MIT
#include "row_runner.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "model/calc_error.h"
#include "model/calculation_runs.h"

namespace velmora::batch {
namespace {

using flowmodel::FieldIndex;

// The window's reports of failures, each with its code: a run reports
// through its message alone, and these are the messages that carry one.
const std::vector<std::pair<std::string, int>>& ReportedCodes() {
  static const auto reports = [] {
    std::vector<std::pair<std::string, int>> r;
    for (flowmodel::ErrorCode code : flowmodel::kAllErrorCodes)
      r.emplace_back(flowmodel::ErrorReport(flowmodel::CalcError(code)), NumberOf(code));
    return r;
  }();
  return reports;
}

// A message box's text on one line: each line break becomes one space.
std::string OnOneLine(std::string_view text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      line += ' ';
    } else {
      line += text[i];
    }
  }
  return line;
}

bool IsFilled(std::string_view cell) {
  return cell.find_first_not_of(" \t") != std::string_view::npos;
}

// The row's own failures, where it does not come to a calculation.
struct RowMessage {
  std::string_view chinese;
  std::string_view english;
};
constexpr RowMessage kBothFilled{"差压和流量都填了, 请只填一个",
                                 "both dp and flow are filled: fill one of them"};
constexpr RowMessage kNeitherFilled{"差压和流量都没有填", "neither dp nor flow is filled"};
constexpr RowMessage kTooManyCells{"本行的单元格比表头多",
                                   "the row has more cells than the header"};

}  // namespace

RowRunner::RowRunner(const HeaderColumns& columns, std::size_t header_size, Language language)
    : columns_(columns), header_size_(header_size), language_(language) {}

void RowRunner::Run(const CsvRecord& row, RowResult& result) {
  result.density.clear();
  result.velocity.clear();
  result.heat_rate.clear();
  result.flow.clear();
  result.diff_pressure.clear();
  result.code.clear();
  result.message.clear();
  result.failed = false;
  if (row.IsBlank()) return;

  const auto fail = [&](const RowMessage& message) {
    result.message = language_ == Language::kChinese ? message.chinese : message.english;
    result.failed = true;
  };
  if (row.size() > header_size_) return fail(kTooManyCells);

  // A missing cell is an empty one.
  const auto cell = [&](Column column) -> std::string_view {
    const std::optional<std::size_t> at = columns_[column];
    return at && *at < row.size() ? row[*at] : std::string_view();
  };
  bool find_flow = columns_.has(Column::kDiffPressure);
  if (columns_.has(Column::kDiffPressure) && columns_.has(Column::kFlow)) {
    const bool dp = IsFilled(cell(Column::kDiffPressure));
    const bool flow = IsFilled(cell(Column::kFlow));
    if (dp == flow) return fail(dp ? kBothFilled : kNeitherFilled);
    find_flow = dp;
  }

  fields_[FieldIndex::kPipeBore] = cell(Column::kBore);
  fields_[FieldIndex::kTemperature1] = cell(Column::kTemperature1);
  fields_[FieldIndex::kTemperature2] = cell(Column::kTemperature2);
  fields_[FieldIndex::kStateCode] = cell(Column::kState);
  message_.Clear();
  if (find_flow) {
    fields_[FieldIndex::kDiffPressureInput] = cell(Column::kDiffPressure);
    flowmodel::FindFlow(fields_, message_);
  } else {
    fields_[FieldIndex::kFlowInput] = cell(Column::kFlow);
    flowmodel::FindDiffPressure(fields_, message_);
  }

  if (message_.shown()) {
    result.failed = true;
    result.message = OnOneLine(message_.text());
    for (const auto& [report, code] : ReportedCodes())
      if (report == message_.text()) result.code = std::to_string(code);
    return;
  }
  std::swap(result.density, fields_[FieldIndex::kDensity]);
  std::swap(result.velocity, fields_[FieldIndex::kVelocity]);
  std::swap(result.heat_rate, fields_[FieldIndex::kHeatRate]);
  if (find_flow) {
    std::swap(result.flow, fields_[FieldIndex::kFlowResult]);
  } else {
    std::swap(result.diff_pressure, fields_[FieldIndex::kDiffPressureResult]);
  }
}

}  // namespace velmora::batch
