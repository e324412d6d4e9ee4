// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/calc_error.h"
#include "model/equations.h"

namespace flowmodel {

// What the zero test asks for, by direction.
inline constexpr std::string_view kEnterDiffPressureMessage = "请输入差压值!";
inline constexpr std::string_view kEnterFlowMessage = "请输入流量值!";

// The five texts one case is typed as. The measured input is the
// differential pressure (Pa) when finding the flow, the mass flow (t/h)
// when finding the differential pressure.
struct CaseTexts {
  std::string_view pipe_bore;     // mm
  std::string_view temperature1;  // ℃
  std::string_view temperature2;  // ℃
  std::string_view state_code;
  std::string_view measured;
};

// Which of the five texts a failure came from.
enum class CaseInput { kPipeBore, kTemperature1, kTemperature2, kStateCode, kMeasured };

// A computed case: the numbers and the texts the window shows for them.
// `answer` is the mass flow (t/h) when finding the flow, the differential
// pressure the meter shows (Pa) when finding the differential pressure.
struct CaseResults {
  double density;    // kg/m3
  double velocity;   // m/s
  double heat_rate;  // GJ/h
  double answer;
  std::string density_text;
  std::string velocity_text;
  std::string heat_rate_text;
  std::string answer_text;
};

// The measured input reads as zero at its start: there is nothing to
// compute, and the user is asked for the value.
struct NothingToCompute {
  Direction direction;
};

// A failed conversion or operation. `input` names the text whose reading
// failed; it is empty when an equation failed.
struct CaseFailure {
  ErrorCode code;
  std::optional<CaseInput> input;
};

using CaseOutcome = std::variant<CaseResults, NothingToCompute, CaseFailure>;

// One case, as a click on the direction's compute button runs it: the zero
// test on the measured text, then the texts read in the order temperature
// 1, temperature 2, measured, bore, state code, then the equations. The
// first failure decides the outcome.
CaseOutcome Calculate(Direction direction, const CaseTexts& texts);

// The lines of the message a case that gives no results shows: one line
// asking for the measured value, or two for a failure (its code and
// description, then the request for a correct value). How the lines are
// joined is the front end's business.
std::vector<std::string> MessageLines(const NothingToCompute& nothing);
std::vector<std::string> MessageLines(const CaseFailure& failure);

}  // namespace flowmodel
