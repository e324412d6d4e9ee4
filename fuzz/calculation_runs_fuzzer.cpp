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
#include <vector>

#include "fuzz_check.h"
#include "memory_field_set.h"
#include "model/calc_error.h"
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

// What one run is: its handler, the field its zero test reads, the message
// for a zero there, and the four fields it writes in order.
struct RunShape {
  void (*run)(flowmodel::FieldSet&, flowmodel::MessageSink&);
  FieldIndex primary;
  std::string_view zero_message;
  std::array<FieldIndex, 4> results;
};

constexpr RunShape kFindFlow{
    flowmodel::FindFlow,
    FieldIndex::kDiffPressureInput,
    flowmodel::kEnterDiffPressureMessage,
    {FieldIndex::kDensity, FieldIndex::kVelocity, FieldIndex::kFlowResult, FieldIndex::kHeatRate}};

constexpr RunShape kFindDiffPressure{flowmodel::FindDiffPressure,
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

// The code of the first input conversion that fails, in the runs' reading
// order, or nothing when all five convert.
std::optional<ErrorCode> FirstConversionFailure(const FieldTexts& texts, FieldIndex primary) {
  const auto text_of = [&](FieldIndex field) { return texts[static_cast<std::size_t>(field)]; };
  try {
    flowmodel::ToNumber(text_of(FieldIndex::kTemperature1));
    flowmodel::ToNumber(text_of(FieldIndex::kTemperature2));
    flowmodel::ToNumber(text_of(primary));
    flowmodel::ToNumber(text_of(FieldIndex::kPipeBore));
    flowmodel::ToStateCode(text_of(FieldIndex::kStateCode));
  } catch (const flowmodel::CalcError& error) {
    return error.code();
  }
  return std::nullopt;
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
  const std::optional<ErrorCode> conversion = FirstConversionFailure(texts, shape.primary);
  FUZZ_CHECK(conversion ? code == conversion : code != ErrorCode::kTypeMismatch,
             detail + "code " + std::to_string(flowmodel::NumberOf(*code)));
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FieldTexts texts = SplitFields({reinterpret_cast<const char*>(data), size});
  const RunRecord flow = CheckRun(kFindFlow, texts);
  const RunRecord diff = CheckRun(kFindDiffPressure, texts);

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
