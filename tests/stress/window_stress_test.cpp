// SPDX-License-Identifier: MIT
// Thousands of random user events on the window, on the offscreen platform,
// with every rule of the mode switch and the calculation runs checked after
// each one. Each seed gives one reproducible sequence; a failure names the
// seed and the event, and the last events before it.
//
// VELMORA_STRESS_SEED=n runs that seed alone; VELMORA_STRESS_EVENTS=n sets
// how many events each seed gets.

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shown_form1.h"
#include "stress_random.h"
#include "window_events.h"
#include "window_invariants.h"

namespace {

constexpr int kDefaultEvents = 2000;
constexpr int kLogLength = 12;

int EventsPerSeed() {
  const char* events = std::getenv("VELMORA_STRESS_EVENTS");
  return events ? std::atoi(events) : kDefaultEvents;
}

// Key and mouse events on controls that ignore them are normal here.
void QuietAboutIgnoredEvents(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
  if (message.contains(QStringLiteral("not accepted by receiving widget"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

class WindowStressTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qInstallMessageHandler(QuietAboutIgnoredEvents); }

  void randomEventsKeepTheWindowConsistent_data() {
    QTest::addColumn<quint64>("seed");
    if (const char* seed = std::getenv("VELMORA_STRESS_SEED")) {
      QTest::newRow(seed) << static_cast<quint64>(std::strtoull(seed, nullptr, 10));
      return;
    }
    for (quint64 seed : {1u, 2u, 3u}) QTest::newRow(qPrintable(QString::number(seed))) << seed;
  }

  void randomEventsKeepTheWindowConsistent() {
    QFETCH(quint64, seed);
    // Every message box is answered at once, as if its OK button were pressed.
    ShownForm1 shown;
    velmora::Form1& form = shown.form;
    WindowMessageRecorder& sink = shown.sink;

    EventEffects effects;
    connect(qobject_cast<QAbstractButton*>(form.control("Command1")), &QAbstractButton::clicked,
            [&effects] { ++effects.findFlowRuns; });
    connect(qobject_cast<QAbstractButton*>(form.control("Command2")), &QAbstractButton::clicked,
            [&effects] { ++effects.findDiffPressureRuns; });

    StressRandom random(seed);
    QStringList log;
    const int events = EventsPerSeed();
    for (int event = 1; event <= events; ++event) {
      const WindowBefore before = Observe(form);
      sink.messages.clear();
      effects = {};
      log.append(QStringLiteral("%1: ").arg(event) + PerformRandomEvent(form, random));
      if (log.size() > kLogLength) log.removeFirst();
      QCoreApplication::processEvents();
      effects.messages = sink.messages;

      if (const std::optional<QString> broken = BrokenRule(form, before, effects)) {
        QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nlast events:\n  %4\n"
                                        "replay: VELMORA_STRESS_SEED=%1 VELMORA_STRESS_EVENTS=%2")
                             .arg(seed)
                             .arg(event)
                             .arg(*broken, log.join(QStringLiteral("\n  ")))));
      }
    }
  }
};

QTEST_MAIN(WindowStressTest)
#include "window_stress_test.moc"
