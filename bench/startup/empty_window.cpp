// SPDX-License-Identifier: MIT
// The least any Qt program with a window pays at start-up: an empty window of
// the calculator's size at the same place, with the same title.
#include <QApplication>
#include <QWidget>

#include "first_frame_probe.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  PlaceLikeTheCalculator(window);
  FirstFrameProbe probe(window);
  window.show();
  return application.exec();
}
