// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

// Gives `window` the calculator's title, client size and place at the
// top-left corner of the screen, so every benchmarked program opens alike.
void PlaceLikeTheCalculator(QWidget& window);

// Ends a start-up benchmark run at the first frame a window puts on the
// screen: prints how long that took since the launch time the benchmark
// script passed in VELMORA_BENCH_LAUNCH_US (microseconds of the Unix epoch)
// and the peak memory so far, then ends the process at once.
class FirstFrameProbe : public QObject {
  Q_OBJECT

 public:
  explicit FirstFrameProbe(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool painted_ = false;
};
