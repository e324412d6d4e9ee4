// SPDX-License-Identifier: MIT
#include "model/calculation_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "memory_field_set.h"
#include "model/calc_error.h"
#include "recording_sink.h"

namespace flowmodel {
namespace {

using enum FieldIndex;
using testsupport::FieldTexts;
using Writes = std::vector<FieldIndex>;
using FieldValues = std::vector<std::pair<FieldIndex, std::string>>;
using Messages = std::vector<std::string>;

// A bore of 100 mm, water at 95 ℃ cooling to 70 ℃, state 1, a measured
// 1000 Pa and a flow of 30 t/h; every other field holds a marker that a
// write would replace.
struct PipeWindow {
  PipeWindow() {
    for (int i = 0; i < kFieldCount; ++i) fields.texts[i] = "was" + std::to_string(i);
    Set({{kPipeBore, "100"},
         {kTemperature1, "95"},
         {kTemperature2, "70"},
         {kStateCode, "1"},
         {kFlowInput, "30"},
         {kDiffPressureInput, "1000"}});
  }

  void Set(const FieldValues& values) {
    for (const auto& [field, text] : values) fields[field] = text;
  }

  testsupport::MemoryFieldSet fields;
  testsupport::RecordingSink sink;
};

TEST(CalculationRun, FindFlowWritesTheFourResultsInOrder) {
  PipeWindow w;
  struct Row {
    std::string state, density, velocity, flow, heat;
  };
  const Row rows[] = {{"1", "962.6609", "1.2125", "33.0829", "3.4713"},
                      {"2", "962.6609", "1.1979", "32.6861", "3.4296"},
                      {"3", "962.6609", "1.2268", "33.4749", "3.5124"},
                      {"2.5", "962.6609", "1.1979", "32.6861", "3.4296"}};
  for (const Row& row : rows) {
    SCOPED_TRACE("state " + row.state);
    w.Set({{kStateCode, row.state}});
    w.fields.written.clear();
    FindFlow(w.fields, w.sink);
    EXPECT_TRUE(w.sink.messages.empty());
    EXPECT_EQ(w.fields.written, (Writes{kDensity, kVelocity, kFlowResult, kHeatRate}));
    EXPECT_EQ(w.fields[kDensity], row.density);
    EXPECT_EQ(w.fields[kVelocity], row.velocity);
    EXPECT_EQ(w.fields[kFlowResult], row.flow);
    EXPECT_EQ(w.fields[kHeatRate], row.heat);
  }
}

TEST(CalculationRun, FindDiffPressureWritesTheFourResultsInOrder) {
  struct Row {
    std::string state, flow, velocity, heat, dp;
  };
  const Row rows[] = {
      {"1", "30", "1.0995", "3.1478", "822.3110"},
      {"2", "30", "1.0995", "3.1478", "846.1524"},
      {"3", "30", "1.0995", "3.1478", "798.4697"},
      // Only a zero flow is refused: a negative one is a flow the other way.
      {"1", "-30", "-1.0995", "-3.1478", "822.3110"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("state " + row.state + ", flow " + row.flow);
    PipeWindow w;
    w.Set({{kStateCode, row.state}, {kFlowInput, row.flow}});
    FindDiffPressure(w.fields, w.sink);
    EXPECT_TRUE(w.sink.messages.empty());
    EXPECT_EQ(w.fields.written, (Writes{kDensity, kVelocity, kHeatRate, kDiffPressureResult}));
    EXPECT_EQ(w.fields[kDensity], "962.6609");
    EXPECT_EQ(w.fields[kVelocity], row.velocity);
    EXPECT_EQ(w.fields[kHeatRate], row.heat);
    EXPECT_EQ(w.fields[kDiffPressureResult], row.dp);
  }
}

TEST(CalculationRun, ZeroInputShowsItsOwnMessageAndWritesNothing) {
  PipeWindow w;
  for (const std::string text : {"0", "0.0", "-0", "abc", "", " ", "0e5", "$5", "-.x"}) {
    SCOPED_TRACE(text);
    w.sink.messages.clear();
    w.Set({{kDiffPressureInput, text}, {kFlowInput, text}});
    const FieldTexts before = w.fields.texts;
    FindFlow(w.fields, w.sink);
    FindDiffPressure(w.fields, w.sink);
    EXPECT_EQ(w.sink.messages, (Messages{"请输入差压值!", "请输入流量值!"}));
    EXPECT_EQ(w.fields.texts, before);
  }
}

TEST(CalculationRun, FailureShowsOneReportAndLeavesEveryFieldAsItWas) {
  struct Row {
    const char* what;
    FieldValues values;
    ErrorCode code;
  };
  const Row rows[] = {
      {"temperature 1 not a number", {{kTemperature1, "abc"}}, ErrorCode::kTypeMismatch},
      {"temperature 2 empty", {{kTemperature2, ""}}, ErrorCode::kTypeMismatch},
      {"bore with a trailing letter", {{kPipeBore, "100mm"}}, ErrorCode::kTypeMismatch},
      {"state not a number", {{kStateCode, "x"}}, ErrorCode::kTypeMismatch},
      {"negative temperature in the power", {{kTemperature1, "-5"}}, ErrorCode::kInvalidArgument},
      {"zero bore", {{kPipeBore, "0"}}, ErrorCode::kDivisionByZero},
      {"bore too small for the exponential", {{kPipeBore, "0.001"}}, ErrorCode::kOverflow},
      {"state beyond 16 bits", {{kStateCode, "100000"}}, ErrorCode::kOverflow},
      {"temperature beyond the double range", {{kTemperature2, "1e400"}}, ErrorCode::kOverflow},
      // The temperatures are read before the state code: the first failure wins.
      {"temperature 1 and state both bad",
       {{kTemperature1, "abc"}, {kStateCode, "100000"}},
       ErrorCode::kTypeMismatch},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (auto run : {&FindFlow, &FindDiffPressure}) {
      PipeWindow fresh;
      fresh.Set(row.values);
      const FieldTexts before = fresh.fields.texts;
      run(fresh.fields, fresh.sink);
      EXPECT_EQ(fresh.sink.messages, (Messages{ErrorReport(CalcError(row.code))}));
      EXPECT_EQ(fresh.fields.texts, before);
      EXPECT_TRUE(fresh.fields.written.empty());
    }
  }
}

TEST(CalculationRun, InputsThatFailOnlyInOneDirection) {
  struct Row {
    const char* what;
    void (*run)(FieldSet&, MessageSink&);
    FieldValues values;
    ErrorCode code;
  };
  const Row rows[] = {
      {"lenient zero test passes, strict read fails",
       &FindFlow,
       {{kDiffPressureInput, "12abc"}},
       ErrorCode::kTypeMismatch},
      {"differential pressure beyond range in the zero test",
       &FindFlow,
       {{kDiffPressureInput, "1e999"}},
       ErrorCode::kOverflow},
      {"5 Pa minus a 23.8 Pa correction under the root",
       &FindFlow,
       {{kStateCode, "2"}, {kDiffPressureInput, "5"}},
       ErrorCode::kInvalidArgument},
      {"flow too large to scale", &FindDiffPressure, {{kFlowInput, "1e303"}}, ErrorCode::kOverflow},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    PipeWindow fresh;
    fresh.Set(row.values);
    const FieldTexts before = fresh.fields.texts;
    row.run(fresh.fields, fresh.sink);
    EXPECT_EQ(fresh.sink.messages, (Messages{ErrorReport(CalcError(row.code))}));
    EXPECT_EQ(fresh.fields.texts, before);
  }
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
