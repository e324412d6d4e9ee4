// SPDX-License-Identifier: MIT
// Opens the batch window on one sheet, as the program does when it is given
// one, and prints when the sheet is done: the time from the start to the
// end of the queue; the longest the window's thread went without answering
// while the sheet ran, measured by a timer that asks to be woken every
// millisecond; and the most processor time the window's thread spent between
// two of those wake-ups, which is its own work alone (a busy machine can
// lengthen a gap by not running the thread at all).
//
//   batch_window_probe SHEET
//   (prints "wall_ms longest_gap_ms longest_busy_ms")
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "batch_window.h"

namespace {

// The processor time the calling thread has used, in microseconds.
long long ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (QCoreApplication::arguments().size() != 2) {
    std::fprintf(stderr, "usage: batch_window_probe SHEET\n");
    return 2;
  }
  velmora::batch::BatchWindow window(velmora::batch::ChineseBatchWindowTexts());
  window.show();
  // The first frame (fonts found and loaded) is start-up, not the run.
  while (!window.windowHandle()->isExposed()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  window.repaint();

  QElapsedTimer clock;
  qint64 last_tick = 0;
  qint64 longest_gap = 0;
  long long last_cpu = 0;
  long long longest_busy = 0;
  QTimer probe;
  probe.setTimerType(Qt::PreciseTimer);
  probe.setInterval(1);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    longest_gap = std::max(longest_gap, now - last_tick);
    last_tick = now;
    const long long cpu = ThreadCpuMicroseconds();
    longest_busy = std::max(longest_busy, cpu - last_cpu);
    last_cpu = cpu;
  });
  QObject::connect(&window, &velmora::batch::BatchWindow::queueFinished, [&] {
    const qint64 wall = clock.elapsed();
    longest_gap = std::max(longest_gap, wall - last_tick);
    std::printf("%lld %lld %.1f\n", static_cast<long long>(wall),
                static_cast<long long>(longest_gap), longest_busy / 1000.0);
    QCoreApplication::quit();
  });
  // Started once the window is up, as a sheet given on the command line is.
  QTimer::singleShot(0, [&] {
    clock.start();
    last_cpu = ThreadCpuMicroseconds();
    probe.start();
    window.addFiles({QCoreApplication::arguments().at(1)});
  });
  return application.exec();
}
