// SPDX-License-Identifier: MIT
// Opens the batch window on one sheet, as the program does when it is given
// one, and prints when the sheet is done: the time from the start to the
// end of the queue, and the longest the window's thread went without
// answering while the sheet ran, measured by a timer that asks to be woken
// every millisecond.
//
//   batch_window_probe SHEET
//   (prints "wall_ms longest_gap_ms")
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "batch_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (QCoreApplication::arguments().size() != 2) {
    std::fprintf(stderr, "usage: batch_window_probe SHEET\n");
    return 2;
  }
  velmora::batch::BatchWindow window(velmora::batch::ChineseBatchWindowTexts());
  window.show();

  QElapsedTimer clock;
  qint64 last_tick = 0;
  qint64 longest_gap = 0;
  QTimer probe;
  probe.setTimerType(Qt::PreciseTimer);
  probe.setInterval(1);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    longest_gap = std::max(longest_gap, now - last_tick);
    last_tick = now;
  });
  QObject::connect(&window, &velmora::batch::BatchWindow::queueFinished, [&] {
    const qint64 wall = clock.elapsed();
    longest_gap = std::max(longest_gap, wall - last_tick);
    std::printf("%lld %lld\n", static_cast<long long>(wall), static_cast<long long>(longest_gap));
    QCoreApplication::quit();
  });
  // Started once the window is up, as a sheet given on the command line is.
  QTimer::singleShot(0, [&] {
    clock.start();
    probe.start();
    window.addFiles({QCoreApplication::arguments().at(1)});
  });
  return application.exec();
}
