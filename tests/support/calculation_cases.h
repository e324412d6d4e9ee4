// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "model/calculation.h"

namespace testsupport {

// What a case is expected to give: four result texts (density, velocity,
// heat rate, and the flow or differential pressure), the zero test's
// message, or a failure with its code and the input it came from.
struct ExpectedOutcome {
  enum class Kind { kResults, kNothingToCompute, kFailure };
  Kind kind;
  std::string_view density{}, velocity{}, heat_rate{}, answer{};
  flowmodel::ErrorCode code{};
  std::optional<flowmodel::CaseInput> input{};
};

constexpr ExpectedOutcome Results(std::string_view density, std::string_view velocity,
                                  std::string_view heat_rate, std::string_view answer) {
  return {ExpectedOutcome::Kind::kResults, density, velocity, heat_rate, answer};
}
constexpr ExpectedOutcome Nothing() { return {ExpectedOutcome::Kind::kNothingToCompute}; }
constexpr ExpectedOutcome Fails(flowmodel::ErrorCode code,
                                std::optional<flowmodel::CaseInput> input = std::nullopt) {
  return {ExpectedOutcome::Kind::kFailure, {}, {}, {}, {}, code, input};
}

struct CalculationCase {
  std::string_view what;
  flowmodel::Direction direction;
  flowmodel::CaseTexts texts;  // bore, temperature 1, temperature 2, state, measured
  ExpectedOutcome expected;
};

// Every kind of outcome, for both directions: the worked examples, the zero
// test, each input failing to read (in reading order), and each equation
// failing.
inline constexpr CalculationCase kCalculationCases[] = {
    // A bore of 100 mm, water at 95 ℃ cooling to 70 ℃, 1000 Pa measured.
    {"find flow, state 1",
     flowmodel::Direction::kFindFlow,
     {"100", "95", "70", "1", "1000"},
     Results("962.6609", "1.2125", "3.4713", "33.0829")},
    {"find flow, state 2 subtracts the column",
     flowmodel::Direction::kFindFlow,
     {"100", "95", "70", "2", "1000"},
     Results("962.6609", "1.1979", "3.4296", "32.6861")},
    {"find flow, state 3 adds it",
     flowmodel::Direction::kFindFlow,
     {"100", "95", "70", "3", "1000"},
     Results("962.6609", "1.2268", "3.5124", "33.4749")},
    {"find flow, state 2.5 rounds to 2",
     flowmodel::Direction::kFindFlow,
     {"100", "95", "70", "2.5", "1000"},
     Results("962.6609", "1.1979", "3.4296", "32.6861")},
    {"find flow, grouped and padded texts",
     flowmodel::Direction::kFindFlow,
     {" 100 ", "95.0", "7e1", "+1", "1,000"},
     Results("962.6609", "1.2125", "3.4713", "33.0829")},
    // The same pipe with 30 t/h.
    {"find dp, state 1",
     flowmodel::Direction::kFindDiffPressure,
     {"100", "95", "70", "1", "30"},
     Results("962.6609", "1.0995", "3.1478", "822.3110")},
    {"find dp, state 2 adds the column",
     flowmodel::Direction::kFindDiffPressure,
     {"100", "95", "70", "2", "30"},
     Results("962.6609", "1.0995", "3.1478", "846.1524")},
    {"find dp, state 3 subtracts it",
     flowmodel::Direction::kFindDiffPressure,
     {"100", "95", "70", "3", "30"},
     Results("962.6609", "1.0995", "3.1478", "798.4697")},
    // Only a zero flow is refused: a negative one is a flow the other way.
    {"find dp, negative flow",
     flowmodel::Direction::kFindDiffPressure,
     {"100", "95", "70", "1", "-30"},
     Results("962.6609", "-1.0995", "-3.1478", "822.3110")},
    {"equal temperatures carry no heat",
     flowmodel::Direction::kFindFlow,
     {"100", "20", "20", "1", "1000"},
     Results("997.7526", "1.1910", "0.0000", "33.6155")},

    // The zero test reads leniently: these are zero or hold no number.
    {"find flow, zero", flowmodel::Direction::kFindFlow, {"100", "95", "70", "1", "0"}, Nothing()},
    {"find flow, letters",
     flowmodel::Direction::kFindFlow,
     {"100", "95", "70", "1", "abc"},
     Nothing()},
    {"find flow, empty", flowmodel::Direction::kFindFlow, {"100", "95", "70", "1", ""}, Nothing()},
    {"find flow, blanks",
     flowmodel::Direction::kFindFlow,
     {"100", "95", "70", "1", " "},
     Nothing()},
    {"find flow, zero with an exponent",
     flowmodel::Direction::kFindFlow,
     {"100", "95", "70", "1", "0e5"},
     Nothing()},
    {"find flow, a currency sign first",
     flowmodel::Direction::kFindFlow,
     {"100", "95", "70", "1", "$5"},
     Nothing()},
    {"find dp, negative zero",
     flowmodel::Direction::kFindDiffPressure,
     {"100", "95", "70", "1", "-0"},
     Nothing()},
    {"find dp, zero point zero",
     flowmodel::Direction::kFindDiffPressure,
     {"100", "95", "70", "1", "0.0"},
     Nothing()},
    {"find dp, a point and a letter",
     flowmodel::Direction::kFindDiffPressure,
     {"100", "95", "70", "1", "-.x"},
     Nothing()},
    // The zero test comes before any other reading.
    {"zero input with every other text bad",
     flowmodel::Direction::kFindFlow,
     {"x", "x", "x", "x", "0"},
     Nothing()},

    // Reading fails on one input; the temperatures are read first, then
    // the measured value, the bore and the state code.
    {"temperature 1 not a number",
     flowmodel::Direction::kFindFlow,
     {"100", "abc", "70", "1", "1000"},
     Fails(flowmodel::ErrorCode::kTypeMismatch, flowmodel::CaseInput::kTemperature1)},
    {"temperature 2 empty",
     flowmodel::Direction::kFindDiffPressure,
     {"100", "95", "", "1", "30"},
     Fails(flowmodel::ErrorCode::kTypeMismatch, flowmodel::CaseInput::kTemperature2)},
    {"temperature 2 beyond the double range",
     flowmodel::Direction::kFindFlow,
     {"100", "95", "1e400", "1", "1000"},
     Fails(flowmodel::ErrorCode::kOverflow, flowmodel::CaseInput::kTemperature2)},
    {"measured text passes the lenient test, fails the strict one",
     flowmodel::Direction::kFindFlow,
     {"100", "95", "70", "1", "12abc"},
     Fails(flowmodel::ErrorCode::kTypeMismatch, flowmodel::CaseInput::kMeasured)},
    {"measured text beyond range in the zero test",
     flowmodel::Direction::kFindFlow,
     {"100", "95", "70", "1", "1e999"},
     Fails(flowmodel::ErrorCode::kOverflow, flowmodel::CaseInput::kMeasured)},
    {"bore with a trailing unit",
     flowmodel::Direction::kFindDiffPressure,
     {"100mm", "95", "70", "1", "30"},
     Fails(flowmodel::ErrorCode::kTypeMismatch, flowmodel::CaseInput::kPipeBore)},
    {"state not a number",
     flowmodel::Direction::kFindFlow,
     {"100", "95", "70", "x", "1000"},
     Fails(flowmodel::ErrorCode::kTypeMismatch, flowmodel::CaseInput::kStateCode)},
    {"state beyond 16 bits",
     flowmodel::Direction::kFindDiffPressure,
     {"100", "95", "70", "100000", "30"},
     Fails(flowmodel::ErrorCode::kOverflow, flowmodel::CaseInput::kStateCode)},
    {"temperature 1 and state both bad: the first read wins",
     flowmodel::Direction::kFindFlow,
     {"100", "abc", "70", "100000", "1000"},
     Fails(flowmodel::ErrorCode::kTypeMismatch, flowmodel::CaseInput::kTemperature1)},

    // An equation fails: no one input is to blame.
    {"negative temperature in the power",
     flowmodel::Direction::kFindFlow,
     {"100", "-5", "70", "1", "1000"},
     Fails(flowmodel::ErrorCode::kInvalidArgument)},
    {"zero bore",
     flowmodel::Direction::kFindDiffPressure,
     {"0", "95", "70", "1", "30"},
     Fails(flowmodel::ErrorCode::kDivisionByZero)},
    {"bore too small for the exponential",
     flowmodel::Direction::kFindFlow,
     {"0.001", "95", "70", "1", "1000"},
     Fails(flowmodel::ErrorCode::kOverflow)},
    {"5 Pa minus a 23.8 Pa correction under the root",
     flowmodel::Direction::kFindFlow,
     {"100", "95", "70", "2", "5"},
     Fails(flowmodel::ErrorCode::kInvalidArgument)},
    {"flow too large to scale",
     flowmodel::Direction::kFindDiffPressure,
     {"100", "95", "70", "1", "1e303"},
     Fails(flowmodel::ErrorCode::kOverflow)},
};

}  // namespace testsupport
