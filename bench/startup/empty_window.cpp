// SPDX-License-Identifier: MIT
// The least any Qt program with a window pays at start-up: an empty window of
// the calculator's size at the same place, with the same title.
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "first_frame_probe.h"
#include "window_texts.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(velmora::Form1Caption());
  window.resize(784, 573);
  window.move(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
  FirstFrameProbe probe(window);
  window.show();
  return application.exec();
}
