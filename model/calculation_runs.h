#pragma once

#include <string>
#include <string_view>

#include "calc_error.h"
#include "field_set.h"
#include "message_sink.h"

namespace flowmodel {

// The title shown as the caption of every message box.
inline constexpr std::string_view kApplicationTitle = "Velmora";

inline constexpr std::string_view kEnterDiffPressureMessage = "请输入差压值!";
inline constexpr std::string_view kEnterFlowMessage = "请输入流量值!";

// Differential pressure (field 9) to mass flow. Reads fields 9, 1, 2, 0, 3;
// on success writes density, velocity, flow and heat rate (4, 5, 10, 6).
// Any failure shows one message and leaves every field as it was.
void FindFlow(FieldSet& fields, MessageSink& sink);

// Mass flow (field 7) to the differential pressure the meter shows. Reads
// fields 7, 1, 2, 0, 3; on success writes fields 4, 5, 6, 8.
void FindDiffPressure(FieldSet& fields, MessageSink& sink);

// The two-line message for a failure: code and description, then the request
// to enter a correct value.
std::string ErrorReport(const CalcError& error);

}  // namespace flowmodel
