// SPDX-License-Identifier: MIT
// Fuzz target for the two calculation runs. The input holds the eleven
// field texts, one per line (missing lines are empty fields); both runs are
// made on their own copy of the fields.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "fuzz_check.h"
#include "memory_field_set.h"
#include "model/calc_error.h"
#include "model/calculation.h"
#include "model/calculation_runs.h"
#include "model/field_set.h"
#include "model/message_sink.h"
#include "model/numeric_text.h"
#include "recording_sink.h"

namespace {

using flowmodel::ErrorCode;
using flowmodel::FieldIndex;
using fuzzcheck::Quoted;

using testsupport::FieldTexts;

// The fields and the messages of one run.
struct RunRecord {
  explicit RunRecord(const FieldTexts& texts) : fields(texts) {}

  testsupport::MemoryFieldSet fields;
  testsupport::RecordingSink sink;
};

// What one run is: its direction and handler, the field its zero test reads,
// the message for a zero there, and the four fields it writes in order.
struct RunShape {
  flowmodel::Direction direction;
  void (*run)(flowmodel::FieldSet&, flowmodel::MessageSink&);
  FieldIndex primary;
  std::string_view zero_message;
  std::array<FieldIndex, 4> results;
};

constexpr RunShape kFindFlow{
    flowmodel::Direction::kFindFlow,
    flowmodel::FindFlow,
    FieldIndex::kDiffPressureInput,
    flowmodel::kEnterDiffPressureMessage,
    {FieldIndex::kDensity, FieldIndex::kVelocity, FieldIndex::kFlowResult, FieldIndex::kHeatRate}};

constexpr RunShape kFindDiffPressure{flowmodel::Direction::kFindDiffPressure,
                                     flowmodel::FindDiffPressure,
                                     FieldIndex::kFlowInput,
                                     flowmodel::kEnterFlowMessage,
                                     {FieldIndex::kDensity, FieldIndex::kVelocity,
                                      FieldIndex::kHeatRate, FieldIndex::kDiffPressureResult}};

FieldTexts SplitFields(std::string_view input) {
  FieldTexts texts;
  for (std::string& text : texts) {
    const std::size_t end = input.find('\n');
    text = std::string(input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
  }
  return texts;
}

std::string Describe(const FieldTexts& texts) {
  std::string out;
  for (const std::string& text : texts) out += Quoted(text) + " ";
  return out;
}

// The first input conversion that fails, in the runs' reading order, with
// its code; nothing when all five convert.
std::optional<flowmodel::CaseFailure> FirstConversionFailure(const FieldTexts& texts,
                                                             FieldIndex primary) {
  using flowmodel::CaseInput;
  const auto text_of = [&](FieldIndex field) { return texts[static_cast<std::size_t>(field)]; };
  const std::pair<FieldIndex, CaseInput> order[] = {
      {FieldIndex::kTemperature1, CaseInput::kTemperature1},
      {FieldIndex::kTemperature2, CaseInput::kTemperature2},
      {primary, CaseInput::kMeasured},
      {FieldIndex::kPipeBore, CaseInput::kPipeBore},
      {FieldIndex::kStateCode, CaseInput::kStateCode}};
  for (const auto& [field, input] : order) {
    try {
      if (input == CaseInput::kStateCode) {
        flowmodel::ToStateCode(text_of(field));
      } else {
        flowmodel::ToNumber(text_of(field));
      }
    } catch (const flowmodel::CalcError& error) {
      return flowmodel::CaseFailure{error.code(), input};
    }
  }
  return std::nullopt;
}

// The typed calculation gives what the window's run showed or wrote, and a
// failure names the input whose reading failed, or none when an equation did.
void CheckTypedOutcome(const RunShape& shape, const FieldTexts& texts, const RunRecord& record) {
  const auto text_of = [&](FieldIndex field) { return texts[static_cast<std::size_t>(field)]; };
  const flowmodel::CaseOutcome outcome = flowmodel::Calculate(
      shape.direction, {text_of(FieldIndex::kPipeBore), text_of(FieldIndex::kTemperature1),
                        text_of(FieldIndex::kTemperature2), text_of(FieldIndex::kStateCode),
                        text_of(shape.primary)});
  const std::string detail = Describe(texts);
  if (record.sink.messages.empty()) {
    const auto* results = std::get_if<flowmodel::CaseResults>(&outcome);
    FUZZ_CHECK(results != nullptr, detail);
    const FieldIndex answer = shape.direction == flowmodel::Direction::kFindFlow
                                  ? FieldIndex::kFlowResult
                                  : FieldIndex::kDiffPressureResult;
    FUZZ_CHECK(results->density_text == record.fields[FieldIndex::kDensity] &&
                   results->velocity_text == record.fields[FieldIndex::kVelocity] &&
                   results->heat_rate_text == record.fields[FieldIndex::kHeatRate] &&
                   results->answer_text == record.fields[answer],
               detail);
    return;
  }
  if (record.sink.messages.front() == shape.zero_message) {
    FUZZ_CHECK(std::holds_alternative<flowmodel::NothingToCompute>(outcome), detail);
    return;
  }
  const auto* failure = std::get_if<flowmodel::CaseFailure>(&outcome);
  FUZZ_CHECK(failure != nullptr, detail);
  FUZZ_CHECK(
      record.sink.messages.front() == flowmodel::ErrorReport(flowmodel::CalcError(failure->code)),
      detail);
  std::optional<flowmodel::CaseInput> expected_input;
  try {
    flowmodel::LeadingNumber(text_of(shape.primary));
    if (const auto conversion = FirstConversionFailure(texts, shape.primary))
      expected_input = conversion->input;
  } catch (const flowmodel::CalcError&) {
    expected_input = flowmodel::CaseInput::kMeasured;
  }
  FUZZ_CHECK(failure->input == expected_input, detail);
}

// The code an ErrorReport text names, or nothing when the text is not one.
std::optional<ErrorCode> ReportedCode(const std::string& message) {
  for (ErrorCode code : flowmodel::kAllErrorCodes) {
    if (message == flowmodel::ErrorReport(flowmodel::CalcError(code))) return code;
  }
  return std::nullopt;
}

// Runs once and checks that exactly one of the three outcomes happened.
RunRecord CheckRun(const RunShape& shape, const FieldTexts& texts) {
  RunRecord record(texts);
  shape.run(record.fields, record.sink);
  const std::vector<std::string>& messages = record.sink.messages;
  const std::string detail = Describe(texts);
  FUZZ_CHECK(messages.size() <= 1, detail);

  double leading = 0.0;
  std::optional<ErrorCode> leading_code;
  try {
    leading = flowmodel::LeadingNumber(texts[static_cast<std::size_t>(shape.primary)]);
  } catch (const flowmodel::CalcError& error) {
    leading_code = error.code();
  }

  if (messages.empty()) {  // a result: the four fields, numeric
    FUZZ_CHECK(!leading_code && leading != 0.0, detail);
    FUZZ_CHECK(!FirstConversionFailure(texts, shape.primary), detail);
    FUZZ_CHECK(record.fields.written ==
                   std::vector<FieldIndex>(shape.results.begin(), shape.results.end()),
               detail);
    for (FieldIndex field : shape.results) {
      const std::string& shown = record.fields[field];
      FUZZ_CHECK(flowmodel::IsNumericText(shown), detail + "wrote " + Quoted(shown));
    }
    return record;
  }

  const std::string& message = messages.front();
  FUZZ_CHECK(record.fields.written.empty(), detail + "then " + Quoted(message));
  if (message == shape.zero_message) {
    FUZZ_CHECK(!leading_code && leading == 0.0, detail);
    return record;
  }
  const std::optional<ErrorCode> code = ReportedCode(message);
  FUZZ_CHECK(code.has_value(), detail + "showed " + Quoted(message));
  if (leading_code) {
    FUZZ_CHECK(code == leading_code, detail);
    return record;
  }
  FUZZ_CHECK(leading != 0.0, detail);
  // A conversion failure is reported as such; the equations never raise kTypeMismatch.
  const std::optional<flowmodel::CaseFailure> conversion =
      FirstConversionFailure(texts, shape.primary);
  FUZZ_CHECK(conversion ? code == conversion->code : code != ErrorCode::kTypeMismatch,
             detail + "code " + std::to_string(flowmodel::NumberOf(*code)));
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FieldTexts texts = SplitFields({reinterpret_cast<const char*>(data), size});
  const RunRecord flow = CheckRun(kFindFlow, texts);
  const RunRecord diff = CheckRun(kFindDiffPressure, texts);
  CheckTypedOutcome(kFindFlow, texts, flow);
  CheckTypedOutcome(kFindDiffPressure, texts, diff);

  // Runs keep nothing between them: a second click on the fields the first
  // one left behaves the same, since no run writes a field it reads.
  const RunRecord again = CheckRun(kFindFlow, flow.fields.texts);
  FUZZ_CHECK(again.fields.texts == flow.fields.texts && again.sink.messages == flow.sink.messages,
             Describe(texts));

  // Both runs read the density from the same temperature.
  if (flow.sink.messages.empty() && diff.sink.messages.empty()) {
    FUZZ_CHECK(flow.fields[FieldIndex::kDensity] == diff.fields[FieldIndex::kDensity],
               Describe(texts));
  }
  return 0;
}
