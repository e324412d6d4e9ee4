#include <QApplication>
#include <cstdio>

#include "display_check.h"
#include "form1.h"
#include "program_start.h"

int main(int argc, char* argv[]) {
  if (!velmora::CanOpenWindow(velmora::CurrentDisplayEnvironment())) {
    std::fprintf(stderr, "%s\n", velmora::NoDisplayMessage(argc > 0 ? argv[0] : "velmora").c_str());
    return 1;
  }
  QApplication application(argc, argv);
  velmora::PrepareApplication(application);
  velmora::Form1 form;
  velmora::StartForm1(form);
  return application.exec();
}
