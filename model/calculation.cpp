// SPDX-License-Identifier: MIT
#include "model/calculation.h"

#include <cstdint>

#include "model/numeric_text.h"
#include "model/result_format.h"

namespace flowmodel {
namespace {

// A conversion that fails is a failure of the text it read.
class InputError {
 public:
  InputError(CaseInput input, const CalcError& error) : input_(input), code_(error.code()) {}
  CaseFailure failure() const { return {code_, input_}; }

 private:
  CaseInput input_;
  ErrorCode code_;
};

template <typename Convert>
auto Read(CaseInput input, std::string_view text, Convert convert) {
  try {
    return convert(text);
  } catch (const CalcError& error) {
    throw InputError(input, error);
  }
}

// The numbers a case is computed from, in reading order.
struct CaseNumbers {
  double t1;
  double t2;
  double measured;
  double d0;
  std::int16_t state;
};

CaseNumbers ReadNumbers(const CaseTexts& texts) {
  CaseNumbers in{};
  in.t1 = Read(CaseInput::kTemperature1, texts.temperature1, ToNumber);
  in.t2 = Read(CaseInput::kTemperature2, texts.temperature2, ToNumber);
  in.measured = Read(CaseInput::kMeasured, texts.measured, ToNumber);
  in.d0 = Read(CaseInput::kPipeBore, texts.pipe_bore, ToNumber);
  in.state = Read(CaseInput::kStateCode, texts.state_code, ToStateCode);
  return in;
}

CaseResults Shown(double density, double velocity, double heat_rate, double answer) {
  return {density,
          velocity,
          heat_rate,
          answer,
          FormatResult(density),
          FormatResult(velocity),
          FormatResult(heat_rate),
          FormatResult(answer)};
}

CaseResults FlowFrom(const CaseNumbers& in) {
  const double dt = ExpandedBore(in.d0, in.t1);
  const double rho = WaterDensity(in.t1);
  const double correction = ColumnCorrection(dt, rho);
  const double dp = ApplyStateCorrection(Direction::kFindFlow, in.state, in.measured, correction);
  const double coefficient = MeterCoefficient(dt);
  const double velocity = VelocityFromDp(coefficient, dp, rho);
  const double mass_flow = MassFlowFromVelocity(dt, rho, velocity);
  const double dh = EnthalpyDifference(in.t1, in.t2);
  const double heat_rate = HeatRate(mass_flow, dh);
  return Shown(rho, velocity, heat_rate, mass_flow);
}

CaseResults DiffPressureFrom(const CaseNumbers& in) {
  const double dt = ExpandedBore(in.d0, in.t1);
  const double rho = WaterDensity(in.t1);
  const double correction = ColumnCorrection(dt, rho);
  const double coefficient = MeterCoefficient(dt);
  const double velocity = VelocityFromMassFlow(in.measured, dt, rho);
  const double dp_flow = DpFromVelocity(velocity, coefficient, rho);
  const double dp =
      ApplyStateCorrection(Direction::kFindDiffPressure, in.state, dp_flow, correction);
  const double dh = EnthalpyDifference(in.t1, in.t2);
  const double heat_rate = HeatRate(in.measured, dh);
  return Shown(rho, velocity, heat_rate, dp);
}

}  // namespace

CaseOutcome Calculate(Direction direction, const CaseTexts& texts) {
  try {
    // The zero test reads the measured text leniently; the value itself is
    // read strictly with the others.
    if (Read(CaseInput::kMeasured, texts.measured, LeadingNumber) == 0.0)
      return NothingToCompute{direction};
    const CaseNumbers in = ReadNumbers(texts);
    return direction == Direction::kFindFlow ? FlowFrom(in) : DiffPressureFrom(in);
  } catch (const InputError& error) {
    return error.failure();
  } catch (const CalcError& error) {
    return CaseFailure{error.code(), std::nullopt};
  }
}

std::vector<std::string> MessageLines(const NothingToCompute& nothing) {
  return {std::string(nothing.direction == Direction::kFindFlow ? kEnterDiffPressureMessage
                                                                : kEnterFlowMessage)};
}

std::vector<std::string> MessageLines(const CaseFailure& failure) {
  const CalcError error(failure.code);
  return {"错误码" + std::to_string(NumberOf(failure.code)) + "  原因:" + error.description(),
          "请输入正确数值!!"};
}

}  // namespace flowmodel
