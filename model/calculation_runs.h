// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "model/calc_error.h"
#include "model/calculation.h"
#include "model/field_set.h"
#include "model/message_sink.h"

namespace flowmodel {

// The window's compute buttons: Calculate over the window's fields. Each
// reads its five input fields, then either writes its four result fields or
// shows one message and leaves every field as it was.

// Measured differential pressure (kDiffPressureInput) to mass flow; on
// success writes kDensity, kVelocity, kFlowResult and kHeatRate.
void FindFlow(FieldSet& fields, MessageSink& sink);

// Mass flow (kFlowInput) to the differential pressure the meter shows; on
// success writes kDensity, kVelocity, kHeatRate and kDiffPressureResult.
void FindDiffPressure(FieldSet& fields, MessageSink& sink);

// The message box's text for a failure: its lines joined by a carriage
// return and line feed.
std::string ErrorReport(const CalcError& error);

}  // namespace flowmodel
