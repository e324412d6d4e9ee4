// SPDX-License-Identifier: MIT
#include "window_invariants.h"

#include <QAbstractButton>
#include <algorithm>
#include <array>
#include <initializer_list>

#include "model/calculation_runs.h"
#include "model/numeric_text.h"
#include "shown_form1.h"
#include "text_field.h"
#include "utf8_text.h"
#include "window_texts.h"

namespace {

using flowmodel::FieldIndex;
using enum flowmodel::FieldIndex;

constexpr std::size_t Index(FieldIndex field) { return static_cast<std::size_t>(field); }

// "Text1(8)": how the failure log names a field.
QString Name(const velmora::Form1& form, FieldIndex field) {
  return form.field(field)->objectName();
}

bool Enabled(const velmora::Form1& form, const char* key) { return form.control(key)->isEnabled(); }

bool Selected(const velmora::Form1& form, const char* key) {
  return qobject_cast<const QAbstractButton*>(form.control(key))->isChecked();
}

bool IsRunReport(const QString& message) {
  if (message == velmora::FromUtf8(flowmodel::kEnterDiffPressureMessage) ||
      message == velmora::FromUtf8(flowmodel::kEnterFlowMessage)) {
    return true;
  }
  for (flowmodel::ErrorCode code : flowmodel::kAllErrorCodes) {
    if (message == velmora::FromUtf8(flowmodel::ErrorReport(flowmodel::CalcError(code))))
      return true;
  }
  return false;
}

std::optional<QString> BrokenModeRule(const velmora::Form1& form) {
  const bool findDiffPressure = Selected(form, "Option1(0)");
  if (findDiffPressure == Selected(form, "Option1(1)")) {
    return QStringLiteral("not exactly one option button selected");
  }
  if (Enabled(form, "Command1") == Enabled(form, "Command2")) {
    return QStringLiteral("not exactly one compute button enabled");
  }
  if (Enabled(form, "Command2") != findDiffPressure) {
    return QStringLiteral("the enabled compute button is not the selected mode's");
  }
  for (FieldIndex field : {kFlowInput, kDiffPressureResult}) {
    if (form.field(field)->isEnabled() != findDiffPressure) {
      return Name(form, field) + QStringLiteral(" enabled against the mode");
    }
  }
  for (FieldIndex field : {kDiffPressureInput, kFlowResult}) {
    if (form.field(field)->isEnabled() == findDiffPressure) {
      return Name(form, field) + QStringLiteral(" enabled against the mode");
    }
  }
  for (FieldIndex field :
       {kPipeBore, kTemperature1, kTemperature2, kStateCode, kDensity, kVelocity, kHeatRate}) {
    if (!form.field(field)->isEnabled()) return Name(form, field) + QStringLiteral(" disabled");
  }
  for (const char* key : {"Command3", "Option1(0)", "Option1(1)"}) {
    if (!Enabled(form, key)) return QLatin1String(key) + QStringLiteral(" disabled");
  }
  return std::nullopt;
}

// The fields whose text differs from before.
QList<FieldIndex> ChangedFields(const velmora::Form1& form, const WindowBefore& before) {
  QList<FieldIndex> changed;
  for (FieldIndex field : AllFields()) {
    if (form.field(field)->text() != before.texts[Index(field)]) changed.append(field);
  }
  return changed;
}

std::optional<QString> BrokenRunRule(const velmora::Form1& form, const WindowBefore& before,
                                     const EventEffects& effects) {
  const int runs = effects.findFlowRuns + effects.findDiffPressureRuns;
  if (runs > 1) return QStringLiteral("%1 runs from one event").arg(runs);
  if (effects.findFlowRuns && !before.command1Enabled)
    return QStringLiteral("disabled Command1 ran");
  if (effects.findDiffPressureRuns && !before.command2Enabled)
    return QStringLiteral("disabled Command2 ran");

  int reports = 0;
  for (const QString& message : effects.messages) {
    if (IsRunReport(message)) {
      ++reports;
    } else if (message != velmora::InvalidEntryWarning()) {
      return QStringLiteral("unexpected message: ") + message;
    }
  }
  if (reports > runs) return QStringLiteral("a run's report without a run");
  if (runs == 0) return std::nullopt;

  const QList<FieldIndex> changed = ChangedFields(form, before);
  if (reports == 1) {
    if (effects.messages.size() != 1) return QStringLiteral("a run showed more than its report");
    if (!changed.isEmpty())
      return QStringLiteral("a run that reported changed ") + Name(form, changed.first());
    return std::nullopt;
  }
  if (!effects.messages.isEmpty()) return QStringLiteral("a run's result was not a number");
  using Results = std::array<FieldIndex, 4>;
  constexpr Results kFindFlowResults = {FieldIndex::kDensity, FieldIndex::kVelocity,
                                        FieldIndex::kHeatRate, FieldIndex::kFlowResult};
  constexpr Results kFindDiffPressureResults = {FieldIndex::kDensity, FieldIndex::kVelocity,
                                                FieldIndex::kHeatRate,
                                                FieldIndex::kDiffPressureResult};
  const Results& results = effects.findFlowRuns ? kFindFlowResults : kFindDiffPressureResults;
  for (FieldIndex field : changed) {
    if (std::find(results.begin(), results.end(), field) == results.end()) {
      return QStringLiteral("a run wrote ") + Name(form, field) +
             QStringLiteral(", not one of its results");
    }
  }
  for (FieldIndex field : results) {
    if (!flowmodel::IsNumericText(form.field(field)->text().toStdString())) {
      return QStringLiteral("a run left ") + Name(form, field) + QStringLiteral(" not a number");
    }
  }
  return std::nullopt;
}

}  // namespace

WindowBefore Observe(const velmora::Form1& form) {
  WindowBefore before;
  for (FieldIndex field : AllFields()) before.texts[Index(field)] = form.field(field)->text();
  before.command1Enabled = Enabled(form, "Command1");
  before.command2Enabled = Enabled(form, "Command2");
  return before;
}

std::optional<QString> BrokenRule(const velmora::Form1& form, const WindowBefore& before,
                                  const EventEffects& effects) {
  if (auto broken = BrokenModeRule(form)) return broken;
  return BrokenRunRule(form, before, effects);
}
