// SPDX-License-Identifier: MIT
#include "result_columns.h"

#include "header_columns.h"

namespace velmora::batch {
namespace {

struct ResultName {
  std::string_view chinese;
  std::string_view english;
  std::string_view unit;  // as the window's label shows it
};

constexpr ResultName kResultNames[kResultColumnCount] = {
    {"密度", "density", "kg/m3"}, {"流速", "velocity", "m/s"}, {"热量", "heat", "GJ/h"},
    {"流量", "flow", "t/h"},      {"差压", "dp", "Pa"},        {"错误码", "code", ""},
    {"提示", "message", ""},      {"复核", "check", ""},
};

const ResultName& NameOf(ResultColumn column) {
  return kResultNames[static_cast<std::size_t>(column)];
}

// The result column a header cell names, if any.
std::optional<ResultColumn> ResultNamed(std::string_view cell) {
  const std::string name = SplitHeader(cell).name;
  for (std::size_t i = 0; i < kResultColumnCount; ++i) {
    if (name == kResultNames[i].chinese || name == kResultNames[i].english)
      return static_cast<ResultColumn>(i);
  }
  return std::nullopt;
}

// The run's columns in their order; flow and dp may be one or both.
struct RunStep {
  ResultColumn column;
  bool optional;
};
constexpr RunStep kRun[] = {
    {ResultColumn::kDensity, false},     {ResultColumn::kVelocity, false},
    {ResultColumn::kHeatRate, false},    {ResultColumn::kFlow, true},
    {ResultColumn::kDiffPressure, true}, {ResultColumn::kCode, false},
    {ResultColumn::kMessage, false},     {ResultColumn::kCheck, true},
};

// The run of result cells that starts at `first`, if one does.
OldResults RunAt(const CsvRecord& header, std::size_t first) {
  OldResults run;
  run.first = first;
  std::size_t at = first;
  for (const RunStep& step : kRun) {
    if (at < header.size() && ResultNamed(header[at]) == step.column) {
      run.index[static_cast<std::size_t>(step.column)] = at++;
    } else if (!step.optional) {
      return {};
    }
  }
  if (!run[ResultColumn::kFlow] && !run[ResultColumn::kDiffPressure]) return {};
  run.count = at - first;
  return run;
}

}  // namespace

std::string ResultTitle(ResultColumn column, Language language) {
  const ResultName& name = NameOf(column);
  std::string title(language == Language::kChinese ? name.chinese : name.english);
  if (!name.unit.empty()) title.append("(").append(name.unit).append(")");
  return title;
}

OldResults FindOldResults(const CsvRecord& header) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (ResultNamed(header[i]) != ResultColumn::kDensity) continue;
    if (const OldResults run = RunAt(header, i); run.count > 0) return run;
  }
  return {};
}

}  // namespace velmora::batch
