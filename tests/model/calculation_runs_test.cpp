// SPDX-License-Identifier: MIT
// One table of cases, run through the typed calculation and through the
// window's runs over its fields, so that the two cannot drift apart.
#include "model/calculation_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "calculation_cases.h"
#include "error_code.h"
#include "memory_field_set.h"
#include "model/calculation.h"
#include "recording_sink.h"

namespace flowmodel {

// Test failures name an input by its place among the five texts.
inline std::ostream& operator<<(std::ostream& out, CaseInput input) {
  return out << "input " << static_cast<int>(input);
}

namespace {

using enum FieldIndex;
using testsupport::CalculationCase;
using testsupport::ExpectedOutcome;
using testsupport::kCalculationCases;
using Kind = ExpectedOutcome::Kind;

std::string What(const CalculationCase& c) {
  return std::string(c.what) +
         (c.direction == Direction::kFindFlow ? " (find flow)" : " (find dp)");
}

TEST(Calculate, GivesEachCaseItsOutcome) {
  for (const CalculationCase& c : kCalculationCases) {
    SCOPED_TRACE(What(c));
    const CaseOutcome outcome = Calculate(c.direction, c.texts);
    switch (c.expected.kind) {
      case Kind::kResults: {
        const auto* results = std::get_if<CaseResults>(&outcome);
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->density_text, c.expected.density);
        EXPECT_EQ(results->velocity_text, c.expected.velocity);
        EXPECT_EQ(results->heat_rate_text, c.expected.heat_rate);
        EXPECT_EQ(results->answer_text, c.expected.answer);
        break;
      }
      case Kind::kNothingToCompute: {
        const auto* nothing = std::get_if<NothingToCompute>(&outcome);
        ASSERT_NE(nothing, nullptr);
        EXPECT_EQ(nothing->direction, c.direction);
        break;
      }
      case Kind::kFailure: {
        const auto* failure = std::get_if<CaseFailure>(&outcome);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->code, c.expected.code);
        EXPECT_EQ(failure->input, c.expected.input);
        break;
      }
    }
  }
}

// The window with the case typed into its fields; every other field holds a
// marker that a write would replace.
struct Window {
  explicit Window(const CalculationCase& c) {
    for (int i = 0; i < kFieldCount; ++i) fields.texts[i] = "was" + std::to_string(i);
    fields[kPipeBore] = c.texts.pipe_bore;
    fields[kTemperature1] = c.texts.temperature1;
    fields[kTemperature2] = c.texts.temperature2;
    fields[kStateCode] = c.texts.state_code;
    fields[c.direction == Direction::kFindFlow ? kDiffPressureInput : kFlowInput] =
        c.texts.measured;
  }
  testsupport::MemoryFieldSet fields;
  testsupport::RecordingSink sink;
};

std::string ExpectedMessage(const CalculationCase& c) {
  if (c.expected.kind == Kind::kNothingToCompute)
    return c.direction == Direction::kFindFlow ? "请输入差压值!" : "请输入流量值!";
  return ErrorReport(CalcError(c.expected.code));
}

TEST(CalculationRun, WritesEveryResultInOrderOrShowsOneMessageAndWritesNothing) {
  for (const CalculationCase& c : kCalculationCases) {
    SCOPED_TRACE(What(c));
    Window w(c);
    const testsupport::FieldTexts before = w.fields.texts;
    const bool find_flow = c.direction == Direction::kFindFlow;
    (find_flow ? FindFlow : FindDiffPressure)(w.fields, w.sink);
    if (c.expected.kind != Kind::kResults) {
      EXPECT_EQ(w.sink.messages, std::vector<std::string>{ExpectedMessage(c)});
      EXPECT_EQ(w.fields.texts, before);
      EXPECT_TRUE(w.fields.written.empty());
      continue;
    }
    const FieldIndex answer = find_flow ? kFlowResult : kDiffPressureResult;
    EXPECT_TRUE(w.sink.messages.empty());
    const std::vector<FieldIndex> order =
        find_flow ? std::vector<FieldIndex>{kDensity, kVelocity, kFlowResult, kHeatRate}
                  : std::vector<FieldIndex>{kDensity, kVelocity, kHeatRate, kDiffPressureResult};
    EXPECT_EQ(w.fields.written, order);
    EXPECT_EQ(w.fields[kDensity], c.expected.density);
    EXPECT_EQ(w.fields[kVelocity], c.expected.velocity);
    EXPECT_EQ(w.fields[kHeatRate], c.expected.heat_rate);
    EXPECT_EQ(w.fields[answer], c.expected.answer);
  }
}

TEST(MessageLines, ZeroTestAsksForTheMeasuredValue) {
  EXPECT_EQ(MessageLines(NothingToCompute{Direction::kFindFlow}),
            std::vector<std::string>{"请输入差压值!"});
  EXPECT_EQ(MessageLines(NothingToCompute{Direction::kFindDiffPressure}),
            std::vector<std::string>{"请输入流量值!"});
}

TEST(ErrorReport, JoinsCodeDescriptionAndRequest) {
  const std::pair<ErrorCode, std::string> rows[] = {
      {ErrorCode::kInvalidArgument, "错误码5  原因:无效的参数\r\n请输入正确数值!!"},
      {ErrorCode::kOverflow, "错误码6  原因:溢出\r\n请输入正确数值!!"},
      {ErrorCode::kDivisionByZero, "错误码11  原因:除数为零\r\n请输入正确数值!!"},
      {ErrorCode::kTypeMismatch, "错误码13  原因:类型不匹配\r\n请输入正确数值!!"},
  };
  for (const auto& [code, report] : rows) EXPECT_EQ(ErrorReport(CalcError(code)), report);
}

}  // namespace
}  // namespace flowmodel
