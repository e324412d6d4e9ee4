#include "calculation_runs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace flowmodel {
namespace {

using Texts = std::array<std::string, kFieldCount>;

class FakeFields : public FieldSet {
 public:
  std::string Text(FieldIndex index) const override { return texts[static_cast<int>(index)]; }
  void SetText(FieldIndex index, const std::string& text) override {
    texts[static_cast<int>(index)] = text;
    written.push_back(static_cast<int>(index));
  }

  Texts texts;
  std::vector<int> written;
};

class RecordingSink : public MessageSink {
 public:
  void Show(const std::string& text) override { messages.push_back(text); }
  std::vector<std::string> messages;
};

// Fields 0 to 3 hold 100, 95, 70, 1, the inputs of the worked examples;
// every other field holds a marker that a write would replace.
struct ExampleWindow {
  ExampleWindow() {
    for (int i = 0; i < kFieldCount; ++i) fields.texts[i] = "was" + std::to_string(i);
    Set({{0, "100"}, {1, "95"}, {2, "70"}, {3, "1"}, {7, "30"}, {9, "1000"}});
  }

  void Set(const std::vector<std::pair<int, std::string>>& values) {
    for (const auto& [index, text] : values) fields.texts[index] = text;
  }

  std::string At(int index) const { return fields.texts[index]; }

  FakeFields fields;
  RecordingSink sink;
};

TEST(CalculationRun, FindFlowWritesTheFourResultsInOrder) {
  ExampleWindow w;
  struct Row {
    std::string state, density, velocity, flow, heat;
  };
  const Row rows[] = {{"1", "962.6609", "1.2125", "33.0829", "3.4713"},
                      {"2", "962.6609", "1.1979", "32.6861", "3.4296"},
                      {"3", "962.6609", "1.2268", "33.4749", "3.5124"},
                      {"2.5", "962.6609", "1.1979", "32.6861", "3.4296"}};
  for (const Row& row : rows) {
    SCOPED_TRACE("state " + row.state);
    w.Set({{3, row.state}});
    w.fields.written.clear();
    FindFlow(w.fields, w.sink);
    EXPECT_TRUE(w.sink.messages.empty());
    EXPECT_EQ(w.fields.written, (std::vector<int>{4, 5, 10, 6}));
    EXPECT_EQ(w.At(4), row.density);
    EXPECT_EQ(w.At(5), row.velocity);
    EXPECT_EQ(w.At(10), row.flow);
    EXPECT_EQ(w.At(6), row.heat);
  }
}

TEST(CalculationRun, FindDiffPressureWritesTheFourResultsInOrder) {
  ExampleWindow w;
  const std::pair<std::string, std::string> rows[] = {
      {"1", "822.3110"}, {"2", "846.1524"}, {"3", "798.4697"}};
  for (const auto& [state, dp] : rows) {
    SCOPED_TRACE("state " + state);
    w.Set({{3, state}});
    w.fields.written.clear();
    FindDiffPressure(w.fields, w.sink);
    EXPECT_TRUE(w.sink.messages.empty());
    EXPECT_EQ(w.fields.written, (std::vector<int>{4, 5, 6, 8}));
    EXPECT_EQ(w.At(4), "962.6609");
    EXPECT_EQ(w.At(5), "1.0995");
    EXPECT_EQ(w.At(6), "3.1478");
    EXPECT_EQ(w.At(8), dp);
  }
}

TEST(CalculationRun, ZeroInputShowsItsOwnMessageAndWritesNothing) {
  ExampleWindow w;
  for (const std::string text : {"0", "0.0", "-0", "abc", "", " ", "0e5", "$5", "-.x"}) {
    SCOPED_TRACE(text);
    w.sink.messages.clear();
    w.Set({{9, text}, {7, text}});
    const Texts before = w.fields.texts;
    FindFlow(w.fields, w.sink);
    FindDiffPressure(w.fields, w.sink);
    EXPECT_EQ(w.sink.messages, (std::vector<std::string>{"请输入差压值!", "请输入流量值!"}));
    EXPECT_EQ(w.fields.texts, before);
  }
}

TEST(CalculationRun, FailureShowsOneReportAndLeavesEveryFieldAsItWas) {
  struct Row {
    const char* what;
    int field;
    std::string text;
    int code;
  };
  const Row rows[] = {
      {"temperature 1 not a number", 1, "abc", kTypeMismatch},
      {"temperature 2 empty", 2, "", kTypeMismatch},
      {"bore with a trailing letter", 0, "100mm", kTypeMismatch},
      {"state not a number", 3, "x", kTypeMismatch},
      {"negative temperature in the power", 1, "-5", kInvalidArgument},
      {"zero bore", 0, "0", kDivisionByZero},
      {"bore too small for the exponential", 0, "0.001", kOverflow},
      {"state beyond 16 bits", 3, "100000", kOverflow},
      {"temperature beyond the double range", 2, "1e400", kOverflow},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (auto run : {&FindFlow, &FindDiffPressure}) {
      ExampleWindow fresh;
      fresh.Set({{row.field, row.text}});
      const Texts before = fresh.fields.texts;
      run(fresh.fields, fresh.sink);
      EXPECT_EQ(fresh.sink.messages, (std::vector<std::string>{ErrorReport(CalcError(row.code))}));
      EXPECT_EQ(fresh.fields.texts, before);
      EXPECT_TRUE(fresh.fields.written.empty());
    }
  }
}

TEST(CalculationRun, InputsThatFailOnlyInOneDirection) {
  struct Row {
    const char* what;
    void (*run)(FieldSet&, MessageSink&);
    std::vector<std::pair<int, std::string>> values;
    int code;
  };
  const Row rows[] = {
      {"lenient zero test passes, strict read fails", &FindFlow, {{9, "12abc"}}, kTypeMismatch},
      {"differential pressure beyond range in the zero test", &FindFlow, {{9, "1e999"}}, kOverflow},
      {"5 Pa minus a 23.8 Pa correction under the root",
       &FindFlow,
       {{3, "2"}, {9, "5"}},
       kInvalidArgument},
      {"flow too large to scale", &FindDiffPressure, {{7, "1e303"}}, kOverflow},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ExampleWindow fresh;
    fresh.Set(row.values);
    const Texts before = fresh.fields.texts;
    row.run(fresh.fields, fresh.sink);
    EXPECT_EQ(fresh.sink.messages, (std::vector<std::string>{ErrorReport(CalcError(row.code))}));
    EXPECT_EQ(fresh.fields.texts, before);
  }
}

TEST(ErrorReport, JoinsCodeDescriptionAndRequest) {
  EXPECT_EQ(ErrorReport(CalcError(kTypeMismatch)), "错误码13  原因:类型不匹配\r\n请输入正确数值!!");
  for (int code : {kInvalidArgument, kOverflow, kDivisionByZero, kTypeMismatch}) {
    const CalcError error(code);
    EXPECT_FALSE(error.description().empty()) << code;
    EXPECT_EQ(ErrorReport(error), "错误码" + std::to_string(code) +
                                      "  原因:" + error.description() + "\r\n请输入正确数值!!");
  }
}

}  // namespace
}  // namespace flowmodel
