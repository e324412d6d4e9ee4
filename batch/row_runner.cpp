// SPDX-License-Identifier: MIT
#include "row_runner.h"

#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "model/calculation.h"

namespace velmora::batch {
namespace {

using flowmodel::CaseInput;

// A message's lines on one line, a space between them.
std::string OnOneLine(const std::vector<std::string>& lines) {
  std::string line;
  for (const std::string& part : lines) {
    if (!line.empty()) line += ' ';
    line += part;
  }
  return line;
}

bool IsFilled(std::string_view cell) {
  return cell.find_first_not_of(" \t") != std::string_view::npos;
}

Column ColumnOf(CaseInput input, bool find_flow) {
  switch (input) {
    case CaseInput::kPipeBore: return Column::kBore;
    case CaseInput::kTemperature1: return Column::kTemperature1;
    case CaseInput::kTemperature2: return Column::kTemperature2;
    case CaseInput::kStateCode: return Column::kState;
    case CaseInput::kMeasured: break;
  }
  return find_flow ? Column::kDiffPressure : Column::kFlow;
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
  result = RowResult{};
  if (row.IsBlank()) return;

  // A missing cell is an empty one.
  const auto cell = [&](Column column) -> std::string_view {
    const std::optional<std::size_t> at = columns_[column];
    return at && *at < row.size() ? row[*at] : std::string_view();
  };
  if (!IsFilled(cell(Column::kBore)) && !IsFilled(cell(Column::kTemperature1)) &&
      !IsFilled(cell(Column::kTemperature2)) && !IsFilled(cell(Column::kState))) {
    result.skipped = true;
    return;
  }

  const auto fail = [&](const RowMessage& message) {
    result.message = language_ == Language::kChinese ? message.chinese : message.english;
    result.failed = true;
  };
  if (row.size() > header_size_) return fail(kTooManyCells);
  bool find_flow = columns_.has(Column::kDiffPressure);
  if (columns_.has(Column::kDiffPressure) && columns_.has(Column::kFlow)) {
    const bool dp = IsFilled(cell(Column::kDiffPressure));
    const bool flow = IsFilled(cell(Column::kFlow));
    if (dp == flow) return fail(dp ? kBothFilled : kNeitherFilled);
    find_flow = dp;
  }

  const flowmodel::Direction direction =
      find_flow ? flowmodel::Direction::kFindFlow : flowmodel::Direction::kFindDiffPressure;
  flowmodel::CaseOutcome outcome = flowmodel::Calculate(
      direction, {cell(Column::kBore), cell(Column::kTemperature1), cell(Column::kTemperature2),
                  cell(Column::kState), cell(find_flow ? Column::kDiffPressure : Column::kFlow)});

  if (auto* results = std::get_if<flowmodel::CaseResults>(&outcome)) {
    result.density = std::move(results->density_text);
    result.velocity = std::move(results->velocity_text);
    result.heat_rate = std::move(results->heat_rate_text);
    (find_flow ? result.flow : result.diff_pressure) = std::move(results->answer_text);
    return;
  }
  result.failed = true;
  if (const auto* nothing = std::get_if<flowmodel::NothingToCompute>(&outcome)) {
    result.message = OnOneLine(flowmodel::MessageLines(*nothing));
    return;
  }
  const auto& failure = std::get<flowmodel::CaseFailure>(outcome);
  result.code = std::to_string(flowmodel::NumberOf(failure.code));
  result.message = OnOneLine(flowmodel::MessageLines(failure));
  if (failure.input) {
    result.failed_column = ColumnOf(*failure.input, find_flow);
    result.message.insert(0, std::string(ColumnTitle(*result.failed_column, language_)) + ": ");
  }
}

}  // namespace velmora::batch
