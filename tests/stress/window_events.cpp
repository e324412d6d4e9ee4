// SPDX-License-Identifier: MIT
#include "window_events.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <array>
#include <cstddef>
#include <functional>

#include "shown_form1.h"
#include "text_field.h"

namespace {

struct KeyChord {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};

// Editing and navigation keys, the clipboard and undo shortcuts among them.
// Space and Return on a focused button are left to ActivateFocused, which
// knows to spare the exit button.
constexpr std::array<KeyChord, 19> kControlKeys = {{
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Insert, Qt::NoModifier, "Insert"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    {Qt::Key_K, Qt::ControlModifier, "Ctrl+K"},
    {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
}};

QWidget* Focused(velmora::Form1& form) {
  QWidget* focused = QApplication::focusWidget();
  return focused ? focused : &form;
}

QString Where(velmora::Form1& form) { return QStringLiteral(" in ") + Focused(form)->objectName(); }

// The start of a text, so that a megabyte does not fill the log.
QString Excerpt(const QString& text) {
  QString shown = text.left(24);
  shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"))
      .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
  return QLatin1Char('"') + shown +
         (text.size() > 24 ? QStringLiteral("...\"") : QStringLiteral("\"")) +
         QStringLiteral(" (%1 characters)").arg(text.size());
}

// Characters with a key of their own: each press carries its text.
void TypeKeys(QWidget* target, const QString& text) {
  for (QChar c : text)
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A run of keys into a text field; a single key elsewhere, since each space
// typed on a focused button presses it, and one event may start one run.
std::size_t TypedLength(velmora::Form1& form, StressRandom& random, std::size_t longest) {
  return qobject_cast<velmora::TextField*>(Focused(form)) ? 1 + random.Below(longest) : 1;
}

QString TypeAscii(velmora::Form1& form, StressRandom& random) {
  const QString text = random.AsciiText(TypedLength(form, random, 8));
  QTest::keyClicks(Focused(form), text);
  return QStringLiteral("type ") + Excerpt(text) + Where(form);
}

QString TypeChinese(velmora::Form1& form, StressRandom& random) {
  const QString text = random.ChineseText(1 + random.Below(4));
  TypeKeys(Focused(form), text);
  return QStringLiteral("type ") + Excerpt(text) + Where(form);
}

// Chinese as an input method delivers it: a whole committed phrase at once.
QString CommitChinese(velmora::Form1& form, StressRandom& random) {
  const QString text = random.ChineseText(1 + random.Below(6));
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(Focused(form), &commit);
  return QStringLiteral("commit ") + Excerpt(text) + Where(form);
}

QString TypeControlCharacter(velmora::Form1& form, StressRandom& random) {
  const QChar c(static_cast<char16_t>(random.Percent(90) ? random.Below(0x20) : 0x7f));
  TypeKeys(Focused(form), QString(c));
  return QStringLiteral("type U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')) + Where(form);
}

QString PressControlKey(velmora::Form1& form, StressRandom& random) {
  const KeyChord& chord = kControlKeys[random.Below(kControlKeys.size())];
  QTest::keyClick(Focused(form), chord.key, chord.modifiers);
  return QStringLiteral("press ") + QLatin1String(chord.name) + Where(form);
}

QString Paste(velmora::Form1& form, StressRandom& random) {
  const QString text = random.PasteText();
  QGuiApplication::clipboard()->setText(text);
  const bool replace = random.Percent(50);
  if (replace) QTest::keyClick(Focused(form), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Focused(form), Qt::Key_V, Qt::ControlModifier);
  return (replace ? QStringLiteral("select all, paste ") : QStringLiteral("paste ")) +
         Excerpt(text) + Where(form);
}

QString Tab(velmora::Form1& form, StressRandom& random) {
  const bool back = random.Percent(40);
  if (back) {
    QTest::keyClick(Focused(form), Qt::Key_Backtab, Qt::ShiftModifier);
  } else {
    QTest::keyClick(Focused(form), Qt::Key_Tab);
  }
  return (back ? QStringLiteral("Shift+Tab to ") : QStringLiteral("Tab to ")) +
         Focused(form)->objectName();
}

QString ClickButton(velmora::Form1& form, const char* key) {
  Click(form.control(key));
  return QStringLiteral("click ") + QLatin1String(key);
}

QString ClickOption(velmora::Form1& form, StressRandom& random) {
  return ClickButton(form, random.Percent(50) ? "Option1(0)" : "Option1(1)");
}

QString ClickCompute(velmora::Form1& form, StressRandom& random) {
  return ClickButton(form, random.Percent(50) ? "Command1" : "Command2");
}

QString ClickField(velmora::Form1& form, StressRandom& random) {
  velmora::TextField* field =
      form.field(static_cast<flowmodel::FieldIndex>(random.Below(flowmodel::kFieldCount)));
  Click(field, field->rect().center());
  return QStringLiteral("click ") + field->objectName();
}

// Space, Return or keypad Enter on the focused control: a focused compute or
// option button acts, a field does nothing. The exit button is spared, since
// closing the window ends the run.
QString ActivateFocused(velmora::Form1& form, StressRandom& random) {
  static constexpr std::array<KeyChord, 3> kActivationKeys = {{
      {Qt::Key_Space, Qt::NoModifier, "Space"},
      {Qt::Key_Return, Qt::NoModifier, "Return"},
      {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
  }};
  const KeyChord& chord = kActivationKeys[random.Below(kActivationKeys.size())];
  QWidget* focused = Focused(form);
  if (focused == form.control("Command3")) {
    return QStringLiteral("(%1 spared on Command3)").arg(QLatin1String(chord.name));
  }
  QTest::keyClick(focused, chord.key, chord.modifiers);
  return QStringLiteral("press ") + QLatin1String(chord.name) + Where(form);
}

struct WeightedAction {
  std::size_t weight;
  QString (*perform)(velmora::Form1&, StressRandom&);
};

constexpr WeightedAction kActions[] = {
    {22, TypeAscii},
    {6, TypeChinese},
    {5, CommitChinese},
    {4, TypeControlCharacter},
    {14, PressControlKey},
    {5, Paste},
    {12, Tab},
    {8, ClickOption},
    {10, ClickCompute},
    {9, ClickField},
    {5, ActivateFocused},
};

}  // namespace

QString PerformRandomEvent(velmora::Form1& form, StressRandom& random) {
  std::size_t total = 0;
  for (const WeightedAction& action : kActions) total += action.weight;
  std::size_t pick = random.Below(total);
  for (const WeightedAction& action : kActions) {
    if (pick < action.weight) return action.perform(form, random);
    pick -= action.weight;
  }
  return {};
}
