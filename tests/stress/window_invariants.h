// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "form1.h"
#include "model/field_set.h"

// What the window looked like before an event.
struct WindowBefore {
  std::array<QString, flowmodel::kFieldCount> texts;
  bool command1Enabled = false;
  bool command2Enabled = false;
};

WindowBefore Observe(const velmora::Form1& form);

// What happened during the event: the messages the window showed, and the
// calculation runs its compute buttons started.
struct EventEffects {
  QStringList messages;
  int findFlowRuns = 0;
  int findDiffPressureRuns = 0;
};

// The first rule the window breaks after an event, or nothing:
// - exactly one option button is selected, and exactly the compute button,
//   input and result field of that mode are enabled;
// - the four input fields, the density, velocity and heat-rate fields,
//   Command3 and both option buttons are always enabled;
// - only an enabled compute button runs, at most one run per event;
// - every message is the field check's warning or a run's report, and a run
//   that reports (a zero input or an error) changed no field;
// - a run that reports nothing wrote its mode's four result fields, with
//   numbers, and nothing else.
std::optional<QString> BrokenRule(const velmora::Form1& form, const WindowBefore& before,
                                  const EventEffects& effects);
