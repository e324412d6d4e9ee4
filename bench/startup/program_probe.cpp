// SPDX-License-Identifier: MIT
// The calculator started exactly as its main() starts it, ended at its first
// painted frame.
#include <QApplication>

#include "first_frame_probe.h"
#include "form1.h"
#include "program_start.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  velmora::PrepareApplication(application);
  velmora::Form1 form;
  FirstFrameProbe probe(form);
  velmora::StartForm1(form);
  return application.exec();
}
