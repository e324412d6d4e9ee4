// Fuzz target for the two calculation runs. The input holds the eleven
// field texts, one per line (missing lines are empty fields); both runs are
// made on their own copy of the fields.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc_error.h"
#include "calculation_runs.h"
#include "field_set.h"
#include "fuzz_check.h"
#include "message_sink.h"
#include "numeric_text.h"

namespace {

using flowmodel::FieldIndex;
using fuzzcheck::Quoted;

using Texts = std::array<std::string, flowmodel::kFieldCount>;

// Fields and message box of one run, with a record of what the run did.
class RecordingWindow : public flowmodel::FieldSet, public flowmodel::MessageSink {
 public:
  explicit RecordingWindow(Texts texts) : texts_(std::move(texts)) {}

  std::string Text(FieldIndex index) const override { return texts_[Slot(index)]; }
  void SetText(FieldIndex index, const std::string& text) override {
    texts_[Slot(index)] = text;
    writes_.push_back(index);
  }
  void Show(const std::string& text) override { messages_.push_back(text); }

  const Texts& texts() const { return texts_; }
  const std::vector<FieldIndex>& writes() const { return writes_; }
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  static std::size_t Slot(FieldIndex index) { return static_cast<std::size_t>(index); }

  Texts texts_;
  std::vector<FieldIndex> writes_;
  std::vector<std::string> messages_;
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

Texts SplitFields(std::string_view input) {
  Texts texts;
  for (std::string& text : texts) {
    const std::size_t end = input.find('\n');
    text = std::string(input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
  }
  return texts;
}

std::string Describe(const Texts& texts) {
  std::string out;
  for (const std::string& text : texts) out += Quoted(text) + " ";
  return out;
}

// The code of the first input conversion that fails, in the runs' reading
// order, or 0 when all five convert.
int FirstConversionFailure(const Texts& texts, FieldIndex primary) {
  const auto field = [&](FieldIndex index) { return texts[static_cast<std::size_t>(index)]; };
  try {
    flowmodel::ToNumber(field(FieldIndex::kTemperature1));
    flowmodel::ToNumber(field(FieldIndex::kTemperature2));
    flowmodel::ToNumber(field(primary));
    flowmodel::ToNumber(field(FieldIndex::kPipeBore));
    flowmodel::ToStateCode(field(FieldIndex::kStateCode));
  } catch (const flowmodel::CalcError& error) {
    return error.code();
  }
  return 0;
}

// The code an ErrorReport text names, or -1 when the text is not one.
int ReportedCode(const std::string& message) {
  for (int code : {5, 6, 11, 13}) {
    if (message == flowmodel::ErrorReport(flowmodel::CalcError(code))) return code;
  }
  return -1;
}

// Runs once and checks that exactly one of the three outcomes happened.
RecordingWindow CheckRun(const RunShape& shape, const Texts& texts) {
  RecordingWindow window(texts);
  shape.run(window, window);
  const std::string detail = Describe(texts);
  FUZZ_CHECK(window.messages().size() <= 1, detail);

  double leading = 0.0;
  int leading_code = 0;
  try {
    leading = flowmodel::LeadingNumber(texts[static_cast<std::size_t>(shape.primary)]);
  } catch (const flowmodel::CalcError& error) {
    leading_code = error.code();
  }

  if (window.messages().empty()) {  // a result: the four fields, numeric
    FUZZ_CHECK(leading_code == 0 && leading != 0.0, detail);
    FUZZ_CHECK(FirstConversionFailure(texts, shape.primary) == 0, detail);
    FUZZ_CHECK(
        window.writes() == std::vector<FieldIndex>(shape.results.begin(), shape.results.end()),
        detail);
    for (FieldIndex index : shape.results) {
      const std::string& shown = window.texts()[static_cast<std::size_t>(index)];
      FUZZ_CHECK(flowmodel::IsNumericText(shown), detail + "wrote " + Quoted(shown));
    }
    return window;
  }

  const std::string& message = window.messages().front();
  FUZZ_CHECK(window.writes().empty(), detail + "then " + Quoted(message));
  if (message == shape.zero_message) {
    FUZZ_CHECK(leading_code == 0 && leading == 0.0, detail);
    return window;
  }
  const int code = ReportedCode(message);
  FUZZ_CHECK(code != -1, detail + "showed " + Quoted(message));
  if (leading_code != 0) {
    FUZZ_CHECK(code == leading_code, detail);
    return window;
  }
  FUZZ_CHECK(leading != 0.0, detail);
  // A conversion failure is reported as such; the equations never raise 13.
  const int conversion = FirstConversionFailure(texts, shape.primary);
  FUZZ_CHECK(conversion == 0 ? code != flowmodel::kTypeMismatch : code == conversion,
             detail + "code " + std::to_string(code));
  return window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Texts texts = SplitFields({reinterpret_cast<const char*>(data), size});
  const RecordingWindow flow = CheckRun(kFindFlow, texts);
  const RecordingWindow diff = CheckRun(kFindDiffPressure, texts);

  // Runs keep nothing between them: a second click on the fields the first
  // one left behaves the same, since no run writes a field it reads.
  const RecordingWindow again = CheckRun(kFindFlow, flow.texts());
  FUZZ_CHECK(again.texts() == flow.texts() && again.messages() == flow.messages(), Describe(texts));

  // Both runs read the density from the same temperature.
  if (flow.messages().empty() && diff.messages().empty()) {
    const auto density = static_cast<std::size_t>(FieldIndex::kDensity);
    FUZZ_CHECK(flow.texts()[density] == diff.texts()[density], Describe(texts));
  }
  return 0;
}
