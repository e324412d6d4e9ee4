// SPDX-License-Identifier: MIT
// Velmora 批量计算: the window for many cases. The files named on the
// command line (dropped on the program's icon, or opened with it from the
// file manager) are computed at once.
#include <QApplication>
#include <QLocale>

#include "batch_window.h"
#include "display_check.h"
#include "platform.h"
#include "program_start.h"

int main(int argc, char* argv[]) {
  using namespace velmora::batch;
  velmora::platform::AnnounceRunning();
  const std::unique_ptr<QApplication> application = velmora::OpenApplication(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Calculator.Batch"));
  const BatchWindowTexts& texts = BatchWindowTextsFor(QLocale::system());
  if (texts.sheet_language == Language::kChinese) {
    velmora::InstallChineseButtonTexts(*application);
  }
  BatchWindow window(texts);
  window.show();
  const QStringList files = QCoreApplication::arguments().mid(1);
  if (!files.isEmpty()) window.addFiles(files);
  return application->exec();
}
