// SPDX-License-Identifier: MIT
#include <QApplication>

#include "display_check.h"
#include "form1.h"
#include "platform.h"
#include "program_start.h"

int main(int argc, char* argv[]) {
  // Holds a named mutex for the whole life of the process on Windows, and does nothing on Linux.
  velmora::platform::AnnounceRunning();
  const std::unique_ptr<QApplication> application = velmora::OpenApplication(argc, argv);
  velmora::PrepareApplication(*application);
  // With no sink given, messages go to modal boxes over the window.
  velmora::Form1 form;
  velmora::StartForm1(form);
  return application->exec();
}
