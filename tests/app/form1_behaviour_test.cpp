// SPDX-License-Identifier: MIT
// The window in use, through key presses and mouse clicks: the mode switch,
// the two calculation runs, the field check, the focus order and exit.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <iterator>

#include "shown_form1.h"

namespace {

using flowmodel::FieldIndex;
using enum flowmodel::FieldIndex;

// The warning a rejected keystroke or program write produces; tests compare sink.messages against
// repeats of it.
const QString kInvalidEntry = QStringLiteral("您输入错了,OK?");

// Pipe bore 100 mm, temperatures 95 and 70 ℃, state code `state`.
void TypeCommonInputs(ShownForm1& shown, const QString& state = QStringLiteral("1")) {
  // Both calculation modes read these four inputs; each test then types only its own mode's input.
  TypeInto(shown.field(kPipeBore), QStringLiteral("100"));
  TypeInto(shown.field(kTemperature1), QStringLiteral("95"));
  TypeInto(shown.field(kTemperature2), QStringLiteral("70"));
  TypeInto(shown.field(kStateCode), state);
}

// Texts in AllFields order, so a field's text can be picked out by casting its FieldIndex to an
// int, as failedRunReportsTheErrorAndWritesNothing does.
QStringList FieldTexts(const ShownForm1& shown) {
  QStringList texts;
  for (FieldIndex field : AllFields()) texts.append(shown.field(field)->text());
  return texts;
}

// Whether the program's event loop, started as the program starts it, ends
// after `action` without anything else closing it.
bool EventLoopEndsAfter(const std::function<void()>& action) {
  // The action is queued and runs only once exec has started, so it acts on a running loop, as the
  // program's would.
  QTimer::singleShot(0, action);
  QTimer giveUp;
  giveUp.setSingleShot(true);
  // If nothing ends the loop within 5 seconds, exit(1) ends it, and the function returns false
  // instead of hanging.
  QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  giveUp.start(5000);
  // exec returns the exit code, and 0 means the program's own exit path ended the loop.
  return QApplication::exec() == 0;
}

// Empty when no widget has focus, so a comparison fails instead of dereferencing null.
QString FocusName() {
  return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

}  // namespace

// Drives a ShownForm1 through TypeInto, PasteInto and Click, then reads back field texts, enabled
// states, focus and the messages collected in sink.
class Form1BehaviourTest : public QObject {
  Q_OBJECT

 private slots:
  // A result is set first to show that switching modes leaves the other mode's result untouched.
  void modeSwitchBothWays() {
    ShownForm1 shown;
    shown.field(kFlowResult)->setText(QStringLiteral("33.0829"));

    // Option1(0) selects the find-differential-pressure mode: the flow input Text1(7), its result
    // Text1(8) and Command2 are enabled, and the find-flow controls Text1(9), Text1(10) and
    // Command1 are disabled.
    Click(shown.button("Option1(0)"));
    QVERIFY(shown.button("Option1(0)")->isChecked());
    QVERIFY(!shown.button("Option1(1)")->isChecked());
    for (const char* key : {"Text1(7)", "Text1(8)", "Command2"})
      QVERIFY2(shown.form.control(key)->isEnabled(), key);
    for (const char* key : {"Text1(9)", "Text1(10)", "Command1"})
      QVERIFY2(!shown.form.control(key)->isEnabled(), key);
    QCOMPARE(shown.field(kFlowResult)->text(),
             QStringLiteral("33.0829"));  // the other mode's result stays

    // Back in find-flow mode the two enabled sets swap.
    Click(shown.button("Option1(1)"));
    for (const char* key : {"Text1(9)", "Text1(10)", "Command1"})
      QVERIFY2(shown.form.control(key)->isEnabled(), key);
    for (const char* key : {"Text1(7)", "Text1(8)", "Command2"})
      QVERIFY2(!shown.form.control(key)->isEnabled(), key);
    // The shared inputs and the density, velocity and heat-rate results stay enabled in both
    // modes.
    for (FieldIndex always :
         {kPipeBore, kTemperature1, kTemperature2, kStateCode, kDensity, kVelocity, kHeatRate})
      QVERIFY(shown.field(always)->isEnabled());
  }

  // Bore 100 mm, 95 and 70 ℃ and 1000 Pa throughout. Only the state code varies, so density is the
  // same in every row while flow and heat rate move. An empty velocity leaves that field
  // unchecked.
  void findFlowFromTypedInputs_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("velocity");  // empty: not checked
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("heatRate");
    // clang-format off
    QTest::newRow("state 1")                      << "1"   << "1.2125" << "33.0829" << "3.4713";
    QTest::newRow("state 2 subtracts the column") << "2"   << ""       << "32.6861" << "3.4296";
    // A state of 2.5 must give exactly the state-2 results.
    QTest::newRow("state 2.5 rounds to 2")        << "2.5" << ""       << "32.6861" << "3.4296";
    QTest::newRow("state 3 adds it")              << "3"   << ""       << "33.4749" << "3.5124";
    // clang-format on
  }

  void findFlowFromTypedInputs() {
    QFETCH(QString, state);
    QFETCH(QString, velocity);
    QFETCH(QString, flow);
    QFETCH(QString, heatRate);
    ShownForm1 shown;
    TypeCommonInputs(shown, state);
    TypeInto(shown.field(kDiffPressureInput), QStringLiteral("1000"));
    Click(shown.button("Command1"));

    // Density depends only on the inputs common to every row, so it is checked against one value.
    QCOMPARE(shown.field(kDensity)->text(), QStringLiteral("962.6609"));
    if (!velocity.isEmpty()) QCOMPARE(shown.field(kVelocity)->text(), velocity);
    QCOMPARE(shown.field(kFlowResult)->text(), flow);
    QCOMPARE(shown.field(kHeatRate)->text(), heatRate);
    // An empty list also shows that the program's own writes of the results pass the field check.
    QCOMPARE(shown.sink.messages, QStringList());  // typing and results pass the check silently
  }

  // The same common inputs in the other mode: 30 t/h gives 822.3110 Pa, below the 1000 Pa that
  // gave 33.0829 t/h in the find-flow run.
  void findDiffPressureFromTypedInputs() {
    ShownForm1 shown;
    Click(shown.button("Option1(0)"));
    TypeCommonInputs(shown);
    TypeInto(shown.field(kFlowInput), QStringLiteral("30"));
    Click(shown.button("Command2"));

    QCOMPARE(shown.field(kDensity)->text(), QStringLiteral("962.6609"));
    QCOMPARE(shown.field(kVelocity)->text(), QStringLiteral("1.0995"));
    QCOMPARE(shown.field(kHeatRate)->text(), QStringLiteral("3.1478"));
    QCOMPARE(shown.field(kDiffPressureResult)->text(), QStringLiteral("822.3110"));
    QCOMPARE(shown.sink.messages, QStringList());
  }

  // A result longer than its field is shown from its first character, as a
  // freshly set text box shows it: "103613.3273" scrolled to its end would
  // read "03613.3273".
  void longResultsAreShownFromTheirFirstCharacter_data() {
    QTest::addColumn<bool>("findDiffPressureMode");
    QTest::addColumn<QStringList>("inputs");  // bore, temperatures, state, mode input
    QTest::addColumn<QList<FieldIndex>>("results");
    // Bore 300, 90 and 60 ℃, state 1 and 3000 t/h give an eleven-character result, wider than the
    // field.
    QTest::newRow("differential pressure 103613.3273")
        << true << QStringList{"300", "90", "60", "1", "3000"}
        << QList<FieldIndex>{kDiffPressureResult};
    // 1e20 Pa makes all three find-flow results wider than their fields.
    QTest::newRow("flow, velocity and heat rate from 1e20 Pa")
        << false << QStringList{"100", "95", "70", "1", "1e20"}
        << QList<FieldIndex>{kFlowResult, kVelocity, kHeatRate};
  }

  void longResultsAreShownFromTheirFirstCharacter() {
    QFETCH(bool, findDiffPressureMode);
    QFETCH(QStringList, inputs);
    QFETCH(QList<FieldIndex>, results);
    ShownForm1 shown;
    if (findDiffPressureMode) Click(shown.button("Option1(0)"));
    // The mode's own input is the fifth field typed, matching the fifth string of each inputs row.
    const FieldIndex modeInput = findDiffPressureMode ? kFlowInput : kDiffPressureInput;
    const FieldIndex typed[] = {kPipeBore, kTemperature1, kTemperature2, kStateCode, modeInput};
    for (std::size_t i = 0; i < std::size(typed); ++i) TypeInto(shown.field(typed[i]), inputs[i]);
    // Typing goes one character at a time, so the passing "1e" warns once; clearing leaves only
    // the run's messages to check.
    shown.sink.messages.clear();  // "1e" on the way to "1e20" warns
    Click(shown.button(findDiffPressureMode ? "Command2" : "Command1"));
    QCOMPARE(shown.sink.messages, QStringList());

    for (FieldIndex result : results) {
      velmora::TextField* field = shown.field(result);
      const QFontMetrics metrics(field->font());
      // The text must overflow its field, or the scroll check below would prove nothing.
      QVERIFY2(metrics.horizontalAdvance(field->text()) > field->width(),
               qPrintable(field->text() + " fits its field"));
      // Caret at 0 means the text was set and not typed to its end.
      QCOMPARE(field->cursorPosition(), 0);
      field->grab();  // a paint settles where the field has scrolled to
      QVERIFY2(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() <
                   metrics.averageCharWidth(),
               qPrintable(field->objectName() + " is scrolled"));
    }
    if (findDiffPressureMode) {
      QCOMPARE(shown.field(kDiffPressureResult)->text(), QStringLiteral("103613.3273"));
    }
  }

  // No length limit: the value of this million-character text depends on
  // its end, which Qt's default limit of 32767 characters would cut off.
  void millionCharacterPasteIsReadWhole() {
    ShownForm1 shown;
    TypeCommonInputs(shown);
    // 999,994 mantissa digits make 10^999993, and e-999990 scales that to 1000. The whole string
    // is 4 + 999990 + 8 = 1,000,002 characters, and the value is right only if the exponent at its
    // end is kept.
    const QString thousand =
        QStringLiteral("1000") + QString(999990, QLatin1Char('0')) + QStringLiteral("e-999990");
    PasteInto(shown.field(kDiffPressureInput), thousand);
    QCOMPARE(shown.field(kDiffPressureInput)->text().size(), thousand.size());
    Click(shown.button("Command1"));
    QCOMPARE(shown.sink.messages, QStringList());
    // The same flow as 1000 Pa typed in findFlowFromTypedInputs, state 1.
    QCOMPARE(shown.field(kFlowResult)->text(), QStringLiteral("33.0829"));
  }

  // A paste drops the line breaks at its ends and shows each one inside as
  // the space it is drawn as: what the field shows is what is read.
  void pastedLineBreaks_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("warns");
    QTest::newRow("spreadsheet cell") << "1000\n"
                                      << "1000" << false;
    QTest::newRow("breaks at both ends") << "\r\n\n1000\r\n"
                                         << "1000" << false;
    QTest::newRow("paragraph separator") << QStringLiteral("1000\u2029") << "1000" << false;
    QTest::newRow("space before the break stays") << "1000 \n"
                                                  << "1000 " << false;
    // An inner break becomes a space, so "10 00" is shown and warned about; the field keeps what
    // it shows.
    QTest::newRow("break inside") << "10\n00"
                                  << "10 00" << true;
    QTest::newRow("CR LF inside is one break") << "10\r\n00"
                                               << "10 00" << true;
    // A tab is not a line break: it stays, and the text is invalid.
    QTest::newRow("tab is no break") << "1000\t"
                                     << "1000\t" << true;
  }

  void pastedLineBreaks() {
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(bool, warns);
    ShownForm1 window;
    TypeCommonInputs(window);
    // Clears anything left from typing, so only the paste's messages are compared.
    window.sink.messages.clear();
    PasteInto(window.field(kDiffPressureInput), pasted);
    QCOMPARE(window.field(kDiffPressureInput)->text(), shown);
    QCOMPARE(window.sink.messages, warns ? QStringList{kInvalidEntry} : QStringList());
    // Rows that pass must run like a typed 1000 Pa and give the same flow.
    if (warns) return;
    Click(window.button("Command1"));
    QCOMPARE(window.field(kFlowResult)->text(), QStringLiteral("33.0829"));
  }

  // Every way of pasting goes through the same rule.
  void everyWayOfPastingDropsTheBreaks_data() {
    QTest::addColumn<QString>("way");
    // The rows name the three paste paths the test body drives.
    for (const char* way : {"Ctrl+V", "Shift+Insert", "context menu"}) QTest::newRow(way) << way;
  }

  void everyWayOfPastingDropsTheBreaks() {
    QFETCH(QString, way);
    ShownForm1 shown;
    velmora::TextField* field = shown.field(kDiffPressureInput);
    const QString cell = QStringLiteral("1000\n");
    // Click focuses the field; selectAll makes the paste replace the start-up "0" whatever the
    // click selected.
    Click(field);
    field->selectAll();
    QGuiApplication::clipboard()->setText(cell);
    if (way == "Ctrl+V") {
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else if (way == "Shift+Insert") {
      QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == "context menu") {
      // Queued before the menu opens, this runs once events are processed with the menu as the
      // active popup: it triggers the entry whose text begins with &Paste and closes the menu.
      QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* action : menu->actions()) {
          if (action->text().startsWith(QStringLiteral("&Paste"))) action->trigger();
        }
        menu->close();
      });
      const QPoint centre = field->rect().center();
      // A Keyboard-reason event at the field's centre, as the menu key sends.
      QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, centre, field->mapToGlobal(centre));
      QApplication::sendEvent(field, &menuKey);
      // Lets the queued handler run and the paste land.
      QTest::qWait(50);
    }
    // The trailing newline is dropped by every path, as by a typed paste.
    QCOMPARE(field->text(), QStringLiteral("1000"));
    QCOMPARE(shown.sink.messages, QStringList());
  }

  // Text dropped on a field is pasted at the caret by the same rule.
  void dropLeavesOutLineBreaks() {
    // A local subclass exposes the protected dropEvent, so a drop can be delivered directly
    // without a drag session.
    struct DropTarget : velmora::TextField {
      using TextField::dropEvent;
    } field;
    field.resize(121, 33);
    field.setText(QStringLiteral("5"));
    QMimeData dragged;
    dragged.setText(QStringLiteral("\n1000\r\n"));
    // Dropped at x = 0, the text goes before "5"; with its breaks dropped, "1000" joins to make
    // "10005".
    QDropEvent drop(QPointF(0, 16), Qt::CopyAction, &dragged, Qt::LeftButton, {});
    field.dropEvent(&drop);
    QCOMPARE(field.text(), QStringLiteral("10005"));
    QVERIFY(drop.isAccepted());
  }

  // The fields still hold their start-up zeros, which the run treats as no differential pressure:
  // one prompt and no field written.
  void computeWithoutInputAsksForIt() {
    ShownForm1 shown;
    const QStringList before = FieldTexts(shown);
    Click(shown.button("Command1"));
    QCOMPARE(shown.sink.messages, QStringList{QStringLiteral("请输入差压值!")});
    QCOMPARE(FieldTexts(shown), before);
  }

  void failedRunReportsTheErrorAndWritesNothing() {
    ShownForm1 shown;
    TypeCommonInputs(shown);
    TypeInto(shown.field(kDiffPressureInput), QStringLiteral("1000"));
    Click(shown.button("Command1"));
    const QStringList results = FieldTexts(shown);

    // Three keystrokes give three warnings, and the invalid text is kept for the run to read.
    TypeInto(shown.field(kTemperature1), QStringLiteral("abc"));
    QCOMPARE(shown.sink.messages, QStringList(3, kInvalidEntry));  // one per keystroke
    shown.sink.messages.clear();
    Click(shown.button("Command1"));

    QCOMPARE(shown.sink.messages.size(), 1);
    // One message for the failed run: it starts with error code 13 and ends, after CR LF, with the
    // request for a correct value.
    QVERIFY(shown.sink.messages[0].startsWith(QStringLiteral("错误码13  原因:")));
    QVERIFY(shown.sink.messages[0].endsWith(QStringLiteral("\r\n请输入正确数值!!")));
    // The results still match the earlier good run, so the failing run wrote none of them.
    for (FieldIndex result : {kDensity, kVelocity, kHeatRate, kFlowResult})
      QCOMPARE(shown.field(result)->text(), results[static_cast<int>(result)]);
  }

  void invalidTextWarnsKeepsTheTextAndTheFocus_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<QString>("kept");
    QTest::newRow("exponent without digits") << "1e" << 1 << "1e";
    // Even the passing "1e5" warns once, on the way through "1e".
    QTest::newRow("completed exponent passes") << "1e5" << 1 << "1e5";
    // Each row yields exactly one warning across its keystrokes, and the text is left as typed.
    QTest::newRow("leading minus") << "-5" << 1 << "-5";
    QTest::newRow("leading point") << ".5" << 1 << ".5";
    QTest::newRow("letter") << "7x" << 1 << "7x";
  }

  void invalidTextWarnsKeepsTheTextAndTheFocus() {
    QFETCH(QString, typed);
    QFETCH(int, warnings);
    QFETCH(QString, kept);
    ShownForm1 shown;
    TypeInto(shown.field(kTemperature2), typed);
    QCOMPARE(shown.sink.messages, QStringList(warnings, kInvalidEntry));
    QCOMPARE(shown.field(kTemperature2)->text(), kept);
    // Text1(2) is the second temperature field: focus stays where the warning arose.
    QCOMPARE(FocusName(), QStringLiteral("Text1(2)"));
  }

  void deletingTheWholeTextWarns() {
    ShownForm1 shown;
    // Entering the field selects its "0", so Delete empties it, and an empty field warns.
    Click(shown.field(kStateCode));
    QTest::keyClick(shown.field(kStateCode), Qt::Key_Delete);
    QCOMPARE(shown.field(kStateCode)->text(), QString());
    QCOMPARE(shown.sink.messages, QStringList{kInvalidEntry});
  }

  // A write by the program is checked like typing, and the warning brings
  // the focus to the field written.
  void programWriteIsCheckedAndFocusMovesToTheField() {
    ShownForm1 shown;
    // At start the focus is on the first field, Text1(0).
    QCOMPARE(FocusName(), QStringLiteral("Text1(0)"));
    shown.field(kVelocity)->setText(QStringLiteral("abc"));
    QCOMPARE(shown.sink.messages, QStringList{kInvalidEntry});
    // Text1(5) is the velocity field; the warning moves the focus there from Text1(0).
    QCOMPARE(FocusName(), QStringLiteral("Text1(5)"));
    QCOMPARE(shown.field(kVelocity)->text(), QStringLiteral("abc"));
  }

  void tabVisitsTheFocusOrderSkippingDisabled_data() {
    QTest::addColumn<bool>("findDiffPressureMode");
    QTest::addColumn<QStringList>("visited");
    // The full Tab order, with Picture1 as a stop between Text1(4) and Text1(3); each row removes
    // the three controls its mode disables.
    const QStringList common = {"Option1(0)", "Option1(1)", "Command1", "Command2", "Command3",
                                "Text1(0)",   "Text1(1)",   "Text1(2)", "Text1(4)", "Picture1",
                                "Text1(3)",   "Text1(5)",   "Text1(6)", "Text1(7)", "Text1(8)",
                                "Text1(9)",   "Text1(10)"};
    QStringList findFlow = common;
    for (const char* off : {"Command2", "Text1(7)", "Text1(8)"}) findFlow.removeOne(off);
    QStringList findDiffPressure = common;
    for (const char* off : {"Command1", "Text1(9)", "Text1(10)"}) findDiffPressure.removeOne(off);
    QTest::newRow("find-flow mode") << false << findFlow;
    QTest::newRow("find-differential-pressure mode") << true << findDiffPressure;
  }

  void tabVisitsTheFocusOrderSkippingDisabled() {
    QFETCH(bool, findDiffPressureMode);
    QFETCH(QStringList, visited);
    ShownForm1 shown;
    if (findDiffPressureMode) Click(shown.button("Option1(0)"));
    // Starts from Option1(0), the first stop, in either mode.
    shown.form.control("Option1(0)")->setFocus(Qt::OtherFocusReason);

    QStringList order = {FocusName()};
    // visited.size() Tab presses record size + 1 names; the last must wrap around to the first.
    for (qsizetype i = 0; i < visited.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      order.append(FocusName());
    }
    QCOMPARE(order.mid(0, visited.size()), visited);
    QCOMPARE(order.last(), visited.first());  // and round again
  }

  void enteringAFieldSelectsAllOfIt() {
    ShownForm1 shown;
    // Several digits each, so a selection of the whole text can be told from a partial one.
    shown.field(kTemperature1)->setText(QStringLiteral("95.25"));
    shown.field(kTemperature2)->setText(QStringLiteral("70.125"));

    // Tab from Text1(0) reaches Text1(1), which should select all of its text.
    QTest::keyClick(shown.field(kPipeBore), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("Text1(1)"));
    QCOMPARE(shown.field(kTemperature1)->selectedText(), QStringLiteral("95.25"));

    // Clicked in the middle of its text, the field still selects all of it.
    Click(shown.field(kTemperature2), QPoint(30, shown.field(kTemperature2)->height() / 2));
    QCOMPARE(FocusName(), QStringLiteral("Text1(2)"));
    QCOMPARE(shown.field(kTemperature2)->selectedText(), QStringLiteral("70.125"));

    // A second click inside the field it is already in places the caret.
    Click(shown.field(kTemperature2), QPoint(30, shown.field(kTemperature2)->height() / 2));
    // Once the field has focus, a click no longer selects all.
    QVERIFY(!shown.field(kTemperature2)->hasSelectedText());
  }

  // Return and keypad Enter press a focused picture button as Space does.
  void keysPressTheFocusedButton_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
  }

  void keysPressTheFocusedButton() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ShownForm1 shown;
    auto press = [&](const char* button) {
      shown.button(button)->setFocus(Qt::TabFocusReason);
      QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    // Command1 is enabled at start, and with no input its prompt proves the key pressed it.
    press("Command1");
    QCOMPARE(shown.sink.messages, QStringList{QStringLiteral("请输入差压值!")});
    // Switching modes enables Command2, whose prompt becomes the second message.
    Click(shown.button("Option1(0)"));
    press("Command2");
    QCOMPARE(shown.sink.messages.value(1), QStringLiteral("请输入流量值!"));
    // Command3 is the exit button, so the key must end the event loop.
    QVERIFY(EventLoopEndsAfter([&] { press("Command3"); }));
  }

  // There is no default button: Return in a field runs nothing.
  void returnInAFieldPressesNothing() {
    ShownForm1 shown;
    TypeInto(shown.field(kDiffPressureInput), QStringLiteral("1000"));
    const QStringList before = FieldTexts(shown);
    // Neither Return nor keypad Enter.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
      QTest::keyClick(shown.field(kDiffPressureInput), key);
    QCOMPARE(shown.sink.messages, QStringList());
    QCOMPARE(FieldTexts(shown), before);
    // Nothing closed the window either.
    QVERIFY(shown.form.isVisible());
  }

  void exitButtonEndsTheProgramEvenWithInvalidText() {
    ShownForm1 shown;
    // An invalid "x" is left in a field; exit must neither warn nor be held back by it.
    TypeInto(shown.field(kPipeBore), QStringLiteral("x"));
    shown.sink.messages.clear();
    QVERIFY(EventLoopEndsAfter([&] { Click(shown.button("Command3")); }));
    QVERIFY(!shown.form.isVisible());
    QVERIFY(shown.sink.messages.isEmpty());
  }

  void closeBoxEndsTheProgram() {
    ShownForm1 shown;
    QVERIFY(EventLoopEndsAfter([&] {
      // What the window system sends when the title bar's close box is clicked.
      QCloseEvent closeBox;
      // Sent to the QWindow rather than the widget, where the window system's close request
      // arrives.
      QApplication::sendEvent(shown.form.windowHandle(), &closeBox);
    }));
    QVERIFY(!shown.form.isVisible());
  }
};

QTEST_MAIN(Form1BehaviourTest)
#include "form1_behaviour_test.moc"
