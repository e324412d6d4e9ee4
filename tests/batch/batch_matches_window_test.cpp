// SPDX-License-Identifier: MIT
// velmora-batch and the window, given the same field texts, show the same
// texts: the rows of one sheet go through the program, and each is typed
// into the real window and computed with its button.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "shown_form1.h"

namespace {

using enum flowmodel::FieldIndex;

// One case: the field texts, and the mode's input (dp finds the flow, flow
// finds the differential pressure).
struct Case {
  QString bore, t1, t2, state, dp, flow;
};

// Computing cases, cases that fail with each code, and the zero tests.
const Case kCases[] = {
    {"100", "95", "70", "1", "1000", ""},      {"100", "95", "70", "2", "1000", ""},
    {"100", "95", "70", "3", "1000", ""},      {"100", "95", "70", "2.5", "1000", ""},
    {"100", "95", "70", "1", "", "30"},        {"100", "95", "70", "3", "", "-30"},
    {"300", "90", "60", "1", "", "3000"},      {"100", "20", "20", "1", "5000", ""},
    {"1,000", " 95 ", "70", "1", "1e3", ""},   {"100", "95", "70", "1", "1e20", ""},
    {"100", "95", "70", "1", "5abc", ""},      {"100", "95", "-70", "1", "1000", ""},
    {"0", "95", "70", "1", "1000", ""},        {"0.002", "95", "70", "1", "1000", ""},
    {"100", "95", "70", "100000", "1000", ""}, {"100", "95", "70", "2", "10", ""},
    {"100", "95", "70", "1", "0", ""},         {"100", "95", "70", "1", "abc", ""},
    {"100", "95", "70", "1", "", "0.000"},     {"100", "95", "70", "1", "", "-"},
};

QString Quoted(const QString& cell) {
  return cell.contains(QLatin1Char(',')) ? QLatin1Char('"') + cell + QLatin1Char('"') : cell;
}

// A row's cells; quotes are only around cells with a comma in these rows.
QStringList Cells(const QString& line) {
  QStringList cells{QString()};
  bool quoted = false;
  for (const QChar c : line) {
    if (c == QLatin1Char('"')) {
      quoted = !quoted;
    } else if (c == QLatin1Char(',') && !quoted) {
      cells.append(QString());
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

// The rows of the program's output for the cases, as cells.
QList<QStringList> ProgramRows() {
  QTemporaryDir dir;
  const QString sheet = dir.filePath(QStringLiteral("cases.csv"));
  QFile file(sheet);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the sheet");
  QString text = QStringLiteral("bore,t1,t2,state,dp,flow\r\n");
  for (const Case& c : kCases) {
    text += QStringList{Quoted(c.bore), c.t1, c.t2, c.state, c.dp, c.flow}.join(',') + "\r\n";
  }
  file.write(text.toUtf8());
  file.close();

  QProcess program;
  program.start(
      QStringLiteral(VELMORA_BATCH_PROGRAM),
      {QStringLiteral("--header"), QStringLiteral("en"), QStringLiteral("--no-bom"), sheet});
  if (!program.waitForFinished(60000)) qFatal("velmora-batch did not finish");
  if (program.exitCode() != 1) qFatal("velmora-batch ended with %d", program.exitCode());
  QList<QStringList> rows;
  for (const QString& line : QString::fromUtf8(program.readAllStandardOutput())
                                 .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
    rows.append(Cells(line));
  }
  return rows;
}

}  // namespace

class BatchMatchesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void sameTextsAsTheWindow() {
    const QList<QStringList> rows = ProgramRows();
    QCOMPARE(rows.size(), std::size(kCases) + 1);
    QCOMPARE(rows[0].join(','),
             QStringLiteral("bore,t1,t2,state,dp,flow,density(kg/m3),velocity(m/s),heat(GJ/h),"
                            "flow(t/h),dp(Pa),code,message"));
    ShownForm1 shown;
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
      const Case& c = kCases[i];
      const QStringList& row = rows[static_cast<qsizetype>(i + 1)];
      const bool findFlow = !c.dp.isEmpty();
      const QString label = QStringList{c.bore, c.t1, c.t2, c.state, c.dp, c.flow}.join('|');
      QVERIFY2(row.size() == 13, qPrintable(label));

      Click(shown.button(findFlow ? "Option1(1)" : "Option1(0)"));
      TypeInto(shown.field(kPipeBore), c.bore);
      TypeInto(shown.field(kTemperature1), c.t1);
      TypeInto(shown.field(kTemperature2), c.t2);
      TypeInto(shown.field(kStateCode), c.state);
      TypeInto(shown.field(findFlow ? kDiffPressureInput : kFlowInput), findFlow ? c.dp : c.flow);
      // What the results held before: a failed run must leave them as they are.
      for (flowmodel::FieldIndex result :
           {kDensity, kVelocity, kHeatRate, kFlowResult, kDiffPressureResult})
        shown.field(result)->setText(QStringLiteral("0"));
      shown.sink.messages.clear();  // the field check's warnings while typing
      Click(shown.button(findFlow ? "Command1" : "Command2"));

      const QString density = row[6], velocity = row[7], heat = row[8], flow = row[9], dp = row[10],
                    code = row[11], message = row[12];
      if (shown.sink.messages.isEmpty()) {
        QVERIFY2(message.isEmpty() && code.isEmpty(), qPrintable(label));
        QCOMPARE(density, shown.field(kDensity)->text());
        QCOMPARE(velocity, shown.field(kVelocity)->text());
        QCOMPARE(heat, shown.field(kHeatRate)->text());
        QCOMPARE(findFlow ? flow : dp,
                 shown.field(findFlow ? kFlowResult : kDiffPressureResult)->text());
        QVERIFY2((findFlow ? dp : flow).isEmpty(), qPrintable(label));
      } else {
        QCOMPARE(shown.sink.messages.size(), 1);
        const QString shownMessage = shown.sink.messages.front();
        // A failure to read one cell names its column before the message.
        static const QRegularExpression column(QStringLiteral("^(bore|t1|t2|state|dp|flow): "));
        QCOMPARE(QString(message).remove(column),
                 QString(shownMessage).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
        // The code is the number the message box shows after 错误码, if any.
        const QString prefix = QStringLiteral("错误码");
        const QString shownCode =
            shownMessage.startsWith(prefix)
                ? shownMessage.mid(prefix.size()).section(QLatin1Char(' '), 0, 0)
                : QString();
        QCOMPARE(code, shownCode);
        QVERIFY2(density.isEmpty() && velocity.isEmpty() && heat.isEmpty() && flow.isEmpty() &&
                     dp.isEmpty(),
                 qPrintable(label));
      }
    }
  }
};

QTEST_MAIN(BatchMatchesWindowTest)
#include "batch_matches_window_test.moc"
