// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "model/calc_error.h"
#include "model/field_set.h"
#include "model/message_sink.h"

namespace flowmodel {

inline constexpr std::string_view kEnterDiffPressureMessage = "请输入差压值!";
inline constexpr std::string_view kEnterFlowMessage = "请输入流量值!";

// Measured differential pressure to mass flow. A zero in kDiffPressureInput
// shows kEnterDiffPressureMessage; otherwise reads the two temperatures, the
// differential pressure, the pipe bore and the state code, in that order,
// and on success writes kDensity, kVelocity, kFlowResult and kHeatRate.
// Any failure shows one message and leaves every field as it was.
void FindFlow(FieldSet& fields, MessageSink& sink);

// Mass flow to the differential pressure the meter shows: the same with
// kFlowInput in place of kDiffPressureInput (and kEnterFlowMessage); on
// success writes kDensity, kVelocity, kHeatRate and kDiffPressureResult.
void FindDiffPressure(FieldSet& fields, MessageSink& sink);

// The two-line message for a failure: code and description, then the request
// to enter a correct value.
std::string ErrorReport(const CalcError& error);

}  // namespace flowmodel
