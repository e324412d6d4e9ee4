// SPDX-License-Identifier: MIT
// Whole calculation runs over in-memory fields, and each text rule on
// typical and on long texts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "memory_field_set.h"
#include "model/calculation_runs.h"
#include "model/exact_exp.h"
#include "model/exact_pow.h"
#include "model/numeric_text.h"
#include "model/result_format.h"
#include "recording_sink.h"

namespace {

using namespace flowmodel;

// Every field "0" as at start-up, then a 100 mm bore, water at 95 ℃ cooling
// to 70 ℃, state 1, 1000 Pa measured and 30 t/h asked for.
testsupport::MemoryFieldSet StartFields() {
  testsupport::MemoryFieldSet fields;
  fields.texts.fill("0");
  fields[FieldIndex::kPipeBore] = "100";
  fields[FieldIndex::kTemperature1] = "95";
  fields[FieldIndex::kTemperature2] = "70";
  fields[FieldIndex::kStateCode] = "1";
  fields[FieldIndex::kFlowInput] = "30";
  fields[FieldIndex::kDiffPressureInput] = "1000";
  return fields;
}

// The record of writes is cleared each time round; it keeps its capacity,
// so the runs themselves are what is measured.
void BM_FindFlow(benchmark::State& state) {
  testsupport::MemoryFieldSet fields = StartFields();
  testsupport::RecordingSink sink;
  for (auto _ : state) {
    FindFlow(fields, sink);
    fields.written.clear();
  }
}
BENCHMARK(BM_FindFlow);

void BM_FindDiffPressure(benchmark::State& state) {
  testsupport::MemoryFieldSet fields = StartFields();
  testsupport::RecordingSink sink;
  for (auto _ : state) {
    FindDiffPressure(fields, sink);
    fields.written.clear();
  }
}
BENCHMARK(BM_FindDiffPressure);

const std::string kTypical = "1,234.5678";
const std::string kLong = "0." + std::string(1'000'000, '3');

void BM_ToNumber(benchmark::State& state, const std::string* text) {
  for (auto _ : state) benchmark::DoNotOptimize(ToNumber(*text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text->size()));
}
BENCHMARK_CAPTURE(BM_ToNumber, typical, &kTypical);
BENCHMARK_CAPTURE(BM_ToNumber, million_digits, &kLong);

void BM_LeadingNumber(benchmark::State& state, const std::string* text) {
  for (auto _ : state) benchmark::DoNotOptimize(LeadingNumber(*text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text->size()));
}
BENCHMARK_CAPTURE(BM_LeadingNumber, typical, &kTypical);
BENCHMARK_CAPTURE(BM_LeadingNumber, million_digits, &kLong);

void BM_IsNumericText(benchmark::State& state, const std::string* text) {
  for (auto _ : state) benchmark::DoNotOptimize(IsNumericText(*text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text->size()));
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

// The arguments the equations give exp and x^2.3: the bore's exponent
// 1.77494/Dt for bores of 10 to 1000 mm, and temperatures of 0 to 600 ℃.
std::vector<double> Arguments(double first, double last) {
  std::vector<double> arguments;
  constexpr int kCount = 1024;
  for (int i = 0; i < kCount; ++i) arguments.push_back(first + (last - first) * i / (kCount - 1));
  return arguments;
}
const std::vector<double> kBores = Arguments(10.0, 1000.0);
const std::vector<double> kTemperatures = Arguments(0.0, 600.0);

// The C library's functions are measured beside the core's for comparison
// only; the core does not use them.
template <double (*Function)(double)>
void BM_ExpOfBoreExponent(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Function(1.77494 / kBores[i]));
    i = (i + 1) % kBores.size();
  }
}
double LibraryExp(double x) { return std::exp(x); }
BENCHMARK(BM_ExpOfBoreExponent<flowmodel::exact::Exp>)->Name("BM_ExactExp");
BENCHMARK(BM_ExpOfBoreExponent<LibraryExp>)->Name("BM_LibraryExp");

template <double (*Function)(double)>
void BM_PowOfTemperature(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Function(kTemperatures[i]));
    i = (i + 1) % kTemperatures.size();
  }
}
double LibraryPow(double x) { return std::pow(x, 2.3); }
BENCHMARK(BM_PowOfTemperature<flowmodel::exact::PowTwoPointThree>)
    ->Name("BM_ExactPowTwoPointThree");
BENCHMARK(BM_PowOfTemperature<LibraryPow>)->Name("BM_LibraryPowTwoPointThree");

}  // namespace

BENCHMARK_MAIN();
