// SPDX-License-Identifier: MIT
#include "model/calculation_runs.h"

#include <span>
#include <vector>

namespace flowmodel {
namespace {

// Which result text goes into which field, in the order of the writes.
struct ResultWrite {
  FieldIndex field;
  std::string CaseResults::*text;
};

constexpr ResultWrite kFindFlowWrites[] = {
    {FieldIndex::kDensity, &CaseResults::density_text},
    {FieldIndex::kVelocity, &CaseResults::velocity_text},
    {FieldIndex::kFlowResult, &CaseResults::answer_text},
    {FieldIndex::kHeatRate, &CaseResults::heat_rate_text},
};

constexpr ResultWrite kFindDiffPressureWrites[] = {
    {FieldIndex::kDensity, &CaseResults::density_text},
    {FieldIndex::kVelocity, &CaseResults::velocity_text},
    {FieldIndex::kHeatRate, &CaseResults::heat_rate_text},
    {FieldIndex::kDiffPressureResult, &CaseResults::answer_text},
};

// The window's message box shows a message's lines one under another.
std::string BoxText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

// Reads the five input fields, computes everything, and only then writes
// every result field or shows one message.
void Run(FieldSet& fields, MessageSink& sink, Direction direction, FieldIndex measured,
         std::span<const ResultWrite> writes) {
  const std::string bore = fields.Text(FieldIndex::kPipeBore);
  const std::string t1 = fields.Text(FieldIndex::kTemperature1);
  const std::string t2 = fields.Text(FieldIndex::kTemperature2);
  const std::string state = fields.Text(FieldIndex::kStateCode);
  const std::string measured_text = fields.Text(measured);
  const CaseOutcome outcome = Calculate(direction, {bore, t1, t2, state, measured_text});

  if (const auto* results = std::get_if<CaseResults>(&outcome)) {
    for (const ResultWrite& write : writes) fields.SetText(write.field, results->*write.text);
  } else if (const auto* nothing = std::get_if<NothingToCompute>(&outcome)) {
    sink.Show(BoxText(MessageLines(*nothing)));
  } else {
    sink.Show(BoxText(MessageLines(std::get<CaseFailure>(outcome))));
  }
}

}  // namespace

void FindFlow(FieldSet& fields, MessageSink& sink) {
  Run(fields, sink, Direction::kFindFlow, FieldIndex::kDiffPressureInput, kFindFlowWrites);
}

void FindDiffPressure(FieldSet& fields, MessageSink& sink) {
  Run(fields, sink, Direction::kFindDiffPressure, FieldIndex::kFlowInput, kFindDiffPressureWrites);
}

std::string ErrorReport(const CalcError& error) {
  return BoxText(MessageLines(CaseFailure{error.code(), std::nullopt}));
}

}  // namespace flowmodel
