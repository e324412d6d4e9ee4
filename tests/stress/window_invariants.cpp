#include "window_invariants.h"

#include <QAbstractButton>
#include <algorithm>
#include <array>
#include <initializer_list>

#include "calculation_runs.h"
#include "numeric_text.h"
#include "text_field.h"
#include "utf8_text.h"
#include "window_texts.h"

namespace {

using flowmodel::FieldIndex;

constexpr int Index(FieldIndex field) { return static_cast<int>(field); }

bool Enabled(const velmora::Form1& form, const char* key) { return form.control(key)->isEnabled(); }

bool Selected(const velmora::Form1& form, const char* key) {
  return qobject_cast<const QAbstractButton*>(form.control(key))->isChecked();
}

bool IsRunReport(const QString& message) {
  if (message == velmora::FromUtf8(flowmodel::kEnterDiffPressureMessage) ||
      message == velmora::FromUtf8(flowmodel::kEnterFlowMessage)) {
    return true;
  }
  for (int code : {5, 6, 11, 13}) {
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
  for (int field : {7, 8}) {
    if (form.text1(field)->isEnabled() != findDiffPressure) {
      return QStringLiteral("Text1(%1) enabled against the mode").arg(field);
    }
  }
  for (int field : {9, 10}) {
    if (form.text1(field)->isEnabled() == findDiffPressure) {
      return QStringLiteral("Text1(%1) enabled against the mode").arg(field);
    }
  }
  for (int field = 0; field <= 6; ++field) {
    if (!form.text1(field)->isEnabled()) return QStringLiteral("Text1(%1) disabled").arg(field);
  }
  for (const char* key : {"Command3", "Option1(0)", "Option1(1)"}) {
    if (!Enabled(form, key)) return QLatin1String(key) + QStringLiteral(" disabled");
  }
  return std::nullopt;
}

// The fields whose text differs from before.
QList<int> ChangedFields(const velmora::Form1& form, const WindowBefore& before) {
  QList<int> changed;
  for (int i = 0; i < flowmodel::kFieldCount; ++i) {
    if (form.text1(i)->text() != before.texts[static_cast<std::size_t>(i)]) changed.append(i);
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

  const QList<int> changed = ChangedFields(form, before);
  if (reports == 1) {
    if (effects.messages.size() != 1) return QStringLiteral("a run showed more than its report");
    if (!changed.isEmpty())
      return QStringLiteral("a run that reported changed Text1(%1)").arg(changed.first());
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
  for (int field : changed) {
    if (std::find(results.begin(), results.end(), static_cast<FieldIndex>(field)) ==
        results.end()) {
      return QStringLiteral("a run wrote Text1(%1), not one of its results").arg(field);
    }
  }
  for (FieldIndex field : results) {
    if (!flowmodel::IsNumericText(form.text1(Index(field))->text().toStdString())) {
      return QStringLiteral("a run left Text1(%1) not a number").arg(Index(field));
    }
  }
  return std::nullopt;
}

}  // namespace

WindowBefore Observe(const velmora::Form1& form) {
  WindowBefore before;
  for (int i = 0; i < flowmodel::kFieldCount; ++i)
    before.texts[static_cast<std::size_t>(i)] = form.text1(i)->text();
  before.command1Enabled = Enabled(form, "Command1");
  before.command2Enabled = Enabled(form, "Command2");
  return before;
}

std::optional<QString> BrokenRule(const velmora::Form1& form, const WindowBefore& before,
                                  const EventEffects& effects) {
  if (auto broken = BrokenModeRule(form)) return broken;
  return BrokenRunRule(form, before, effects);
}
