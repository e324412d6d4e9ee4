// SPDX-License-Identifier: MIT
#include "model/calculation_runs.h"

#include <cstdint>

#include "model/equations.h"
#include "model/numeric_text.h"
#include "model/result_format.h"

namespace flowmodel {
namespace {

// The inputs every run reads after its zero test, in reading order.
struct PipeInputs {
  double t1;
  double t2;
  double primary;  // the differential pressure or the mass flow
  double d0;
  std::int16_t state;
};

PipeInputs ReadInputs(const FieldSet& fields, FieldIndex primary) {
  PipeInputs in{};
  in.t1 = ToNumber(fields.Text(FieldIndex::kTemperature1));
  in.t2 = ToNumber(fields.Text(FieldIndex::kTemperature2));
  in.primary = ToNumber(fields.Text(primary));
  in.d0 = ToNumber(fields.Text(FieldIndex::kPipeBore));
  in.state = ToStateCode(fields.Text(FieldIndex::kStateCode));
  return in;
}

// The frame both runs share: the zero test, then the run's body, with any
// failure caught here and reported once. The body computes everything
// before it writes anything, so a failure leaves every field unchanged.
template <typename Body>
void Run(FieldSet& fields, MessageSink& sink, FieldIndex tested, std::string_view zero_message,
         Body body) {
  try {
    if (LeadingNumber(fields.Text(tested)) == 0.0) {
      sink.Show(std::string(zero_message));
      return;
    }
    body();
  } catch (const CalcError& error) {
    sink.Show(ErrorReport(error));
  }
}

}  // namespace

void FindFlow(FieldSet& fields, MessageSink& sink) {
  Run(fields, sink, FieldIndex::kDiffPressureInput, kEnterDiffPressureMessage, [&] {
    const PipeInputs in = ReadInputs(fields, FieldIndex::kDiffPressureInput);
    const double dt = ExpandedBore(in.d0, in.t1);
    const double rho = WaterDensity(in.t1);
    const double correction = ColumnCorrection(dt, rho);
    const double dp = ApplyStateCorrection(Direction::kFindFlow, in.state, in.primary, correction);
    const double coefficient = MeterCoefficient(dt);
    const double velocity = VelocityFromDp(coefficient, dp, rho);
    const double mass_flow = MassFlowFromVelocity(dt, rho, velocity);
    const double dh = EnthalpyDifference(in.t1, in.t2);
    const double heat_rate = HeatRate(mass_flow, dh);

    fields.SetText(FieldIndex::kDensity, FormatResult(rho));
    fields.SetText(FieldIndex::kVelocity, FormatResult(velocity));
    fields.SetText(FieldIndex::kFlowResult, FormatResult(mass_flow));
    fields.SetText(FieldIndex::kHeatRate, FormatResult(heat_rate));
  });
}

void FindDiffPressure(FieldSet& fields, MessageSink& sink) {
  Run(fields, sink, FieldIndex::kFlowInput, kEnterFlowMessage, [&] {
    const PipeInputs in = ReadInputs(fields, FieldIndex::kFlowInput);
    const double dt = ExpandedBore(in.d0, in.t1);
    const double rho = WaterDensity(in.t1);
    const double correction = ColumnCorrection(dt, rho);
    const double coefficient = MeterCoefficient(dt);
    const double velocity = VelocityFromMassFlow(in.primary, dt, rho);
    const double dp_flow = DpFromVelocity(velocity, coefficient, rho);
    const double dp =
        ApplyStateCorrection(Direction::kFindDiffPressure, in.state, dp_flow, correction);
    const double dh = EnthalpyDifference(in.t1, in.t2);
    const double heat_rate = HeatRate(in.primary, dh);

    fields.SetText(FieldIndex::kDensity, FormatResult(rho));
    fields.SetText(FieldIndex::kVelocity, FormatResult(velocity));
    fields.SetText(FieldIndex::kHeatRate, FormatResult(heat_rate));
    fields.SetText(FieldIndex::kDiffPressureResult, FormatResult(dp));
  });
}

std::string ErrorReport(const CalcError& error) {
  return "错误码" + std::to_string(NumberOf(error.code())) + "  原因:" + error.description() +
         "\r\n请输入正确数值!!";
}

}  // namespace flowmodel
