// SPDX-License-Identifier: MIT
#include "first_frame_probe.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "window_texts.h"

namespace {

long long MicrosecondsSinceEpoch() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Peak resident set size of this process, in KiB.
long long PeakResidentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  }
  return -1;
}

[[noreturn]] void ReportAndExit() {
  const char* launch = std::getenv("VELMORA_BENCH_LAUNCH_US");
  const long long elapsed = launch ? MicrosecondsSinceEpoch() - std::atoll(launch) : -1;
  std::printf("first_frame_us=%lld peak_rss_kib=%lld\n", elapsed, PeakResidentKiB());
  std::fflush(stdout);
  std::_Exit(0);  // tearing the program down is not part of starting it
}

}  // namespace

FirstFrameProbe::FirstFrameProbe(QWidget& window) : QObject(&window) {
  window.installEventFilter(this);
}

bool FirstFrameProbe::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    // The paint event draws into the back buffer; the frame reaches the
    // screen when that is flushed, before the next queued call runs.
    QTimer::singleShot(0, this, [] { ReportAndExit(); });
  }
  return false;
}

void PlaceLikeTheCalculator(QWidget& window) {
  window.setWindowTitle(velmora::Form1Caption());
  window.resize(784, 573);
  window.move(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
}
