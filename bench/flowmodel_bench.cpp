// Whole calculation runs over in-memory fields, and each text rule on
// typical and on long texts.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "calculation_runs.h"
#include "numeric_text.h"

namespace {

using namespace flowmodel;

class MemoryFields : public FieldSet {
 public:
  MemoryFields() { texts_ = {"100", "95", "70", "1", "0", "0", "0", "30", "0", "1000", "0"}; }
  std::string Text(FieldIndex index) const override { return texts_[static_cast<int>(index)]; }
  void SetText(FieldIndex index, const std::string& text) override {
    texts_[static_cast<int>(index)] = text;
  }

 private:
  std::array<std::string, kFieldCount> texts_;
};

class SilentSink : public MessageSink {
 public:
  void Show(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

void BM_FindFlow(benchmark::State& state) {
  MemoryFields fields;
  SilentSink sink;
  for (auto _ : state) FindFlow(fields, sink);
}
BENCHMARK(BM_FindFlow);

void BM_FindDiffPressure(benchmark::State& state) {
  MemoryFields fields;
  SilentSink sink;
  for (auto _ : state) FindDiffPressure(fields, sink);
}
BENCHMARK(BM_FindDiffPressure);

const std::string kTypical = "1,234.5678";
const std::string kLong = "0." + std::string(1'000'000, '3');

void BM_ToNumber(benchmark::State& state, const std::string* text) {
  for (auto _ : state) benchmark::DoNotOptimize(ToNumber(*text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text->size()));
}
BENCHMARK_CAPTURE(BM_ToNumber, typical, &kTypical);
BENCHMARK_CAPTURE(BM_ToNumber, million_digits, &kLong);

void BM_LeadingNumber(benchmark::State& state, const std::string* text) {
  for (auto _ : state) benchmark::DoNotOptimize(LeadingNumber(*text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text->size()));
}
BENCHMARK_CAPTURE(BM_LeadingNumber, typical, &kTypical);
BENCHMARK_CAPTURE(BM_LeadingNumber, million_digits, &kLong);

void BM_IsNumericText(benchmark::State& state, const std::string* text) {
  for (auto _ : state) benchmark::DoNotOptimize(IsNumericText(*text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text->size()));
}
BENCHMARK_CAPTURE(BM_IsNumericText, typical, &kTypical);
BENCHMARK_CAPTURE(BM_IsNumericText, million_digits, &kLong);

void BM_ToStateCode(benchmark::State& state) {
  const std::string text = "2.5";
  for (auto _ : state) benchmark::DoNotOptimize(ToStateCode(text));
}
BENCHMARK(BM_ToStateCode);

void BM_FormatResult(benchmark::State& state, double value) {
  for (auto _ : state) benchmark::DoNotOptimize(FormatResult(value));
}
BENCHMARK_CAPTURE(BM_FormatResult, typical, 33.0828711052);
BENCHMARK_CAPTURE(BM_FormatResult, largest_double, 1.7976931348623157e308);

}  // namespace

BENCHMARK_MAIN();
