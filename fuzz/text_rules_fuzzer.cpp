// SPDX-License-Identifier: MIT
// Fuzz target for the five number-text rules. Every input is taken as a
// field text; its first eight bytes are also taken as a double to format.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "fuzz_check.h"
#include "model/calc_error.h"
#include "model/numeric_text.h"
#include "model/result_format.h"
#include "reference_numbers.h"

namespace {

using flowmodel::ErrorCode;
using fuzzcheck::Quoted;

struct Outcome {
  double value = 0.0;
  std::optional<ErrorCode> code;  // the CalcError code, nothing on success
};

template <typename Step>
Outcome Attempt(Step step) {
  Outcome outcome;
  try {
    outcome.value = static_cast<double>(step());
  } catch (const flowmodel::CalcError& error) {
    outcome.code = error.code();
  }
  return outcome;
}

std::string Number(std::optional<ErrorCode> code) {
  return code ? std::to_string(flowmodel::NumberOf(*code)) : "nothing";
}

// Same double, including the sign of a zero.
bool SameDouble(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

std::string Detail(const std::string& text, double got, double expected) {
  char numbers[96];
  std::snprintf(numbers, sizeof numbers, " gave %.17g, expected %.17g", got, expected);
  return Quoted(text) + numbers;
}

// Raises nothing but kOverflow, and reads what strtod reads from the same start.
void CheckLeadingNumber(const std::string& text) {
  const Outcome lenient = Attempt([&] { return flowmodel::LeadingNumber(text); });
  const double expected = fuzzcheck::CLibraryLeadingValue(text);
  if (std::isinf(expected)) {
    FUZZ_CHECK(lenient.code == ErrorCode::kOverflow, Quoted(text));
    return;
  }
  FUZZ_CHECK(!lenient.code, Quoted(text) + " raised " + Number(lenient.code));
  FUZZ_CHECK(SameDouble(lenient.value, expected), Detail(text, lenient.value, expected));
}

// Accepts exactly the value grammar and reads the nearest double.
std::optional<double> CheckToNumber(const std::string& text) {
  const Outcome strict = Attempt([&] { return flowmodel::ToNumber(text); });
  FUZZ_CHECK(!strict.code || strict.code == ErrorCode::kTypeMismatch ||
                 strict.code == ErrorCode::kOverflow,
             Quoted(text) + " raised " + Number(strict.code));
  FUZZ_CHECK(flowmodel::IsNumericText(text) == !strict.code, Quoted(text));

  if (text.size() <= fuzzcheck::kGrammarLimit) {
    const bool grammatical = fuzzcheck::MatchesValueGrammar(text);
    FUZZ_CHECK(grammatical == (strict.code != ErrorCode::kTypeMismatch),
               Quoted(text) + (grammatical ? " is a number" : " is not a number"));
  }
  if (strict.code == ErrorCode::kTypeMismatch) return std::nullopt;

  const double expected = fuzzcheck::CLibraryValue(text);
  FUZZ_CHECK(std::isinf(expected) == (strict.code == ErrorCode::kOverflow), Quoted(text));
  if (strict.code) return std::nullopt;
  FUZZ_CHECK(SameDouble(strict.value, expected), Detail(text, strict.value, expected));

  // Without group commas, the lenient scan reads a valid value the same way.
  if (text.find(',') == std::string::npos) {
    FUZZ_CHECK(SameDouble(flowmodel::LeadingNumber(text), strict.value), Quoted(text));
  }
  return strict.value;
}

// Fails exactly as ToNumber does, else rounds halves to even into 16 bits.
void CheckToStateCode(const std::string& text, std::optional<double> number) {
  const Outcome state = Attempt([&] { return flowmodel::ToStateCode(text); });
  if (!number) {
    FUZZ_CHECK(state.code && state.code == Attempt([&] { return flowmodel::ToNumber(text); }).code,
               Quoted(text));
    return;
  }
  const double rounded = std::nearbyint(*number);  // the default mode: halves to even
  if (rounded < -32768.0 || rounded > 32767.0) {
    FUZZ_CHECK(state.code == ErrorCode::kOverflow, Quoted(text));
  } else {
    FUZZ_CHECK(!state.code && state.value == rounded, Detail(text, state.value, rounded));
  }
}

// Prints the 15-digit value with four decimals, and the text reads back to
// within that rounding, unless the 15-digit value is beyond the double range.
void CheckFormatResult(double x) {
  if (!std::isfinite(x)) return;  // the runs only ever format finite values
  const std::string text = flowmodel::FormatResult(x);
  const std::string expected = fuzzcheck::FourDecimalReference(x);
  FUZZ_CHECK(text == expected, Quoted(text) + " instead of " + Quoted(expected));

  const Outcome back = Attempt([&] { return flowmodel::ToNumber(text); });
  if (fuzzcheck::FifteenDigitsOverflow(x)) {
    FUZZ_CHECK(back.code == ErrorCode::kOverflow, Quoted(text));
    return;
  }
  FUZZ_CHECK(!back.code && flowmodel::IsNumericText(text), Quoted(text));
  // Off by at most half of the fourth decimal, plus the 15-digit rounding.
  const double bound = 0.00005 + 1e-14 * std::fabs(x);
  FUZZ_CHECK(std::fabs(back.value - x) <= bound, Detail(text, back.value, x));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckLeadingNumber(text);
  const std::optional<double> number = CheckToNumber(text);
  CheckToStateCode(text, number);

  if (number) CheckFormatResult(*number);
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    CheckFormatResult(raw);
  }
  return 0;
}
