// SPDX-License-Identifier: MIT
#include "program_start.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include "form1.h"
#include "text_field.h"
#include "window_fonts.h"

namespace velmora {

bool InstallChineseButtonTexts(QCoreApplication& application) {
  // The application is its parent and deletes it. It is deleted here by hand only when loading
  // fails.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

void PrepareApplication(QApplication& application) {
  RegisterSubsetFaces();
  InstallChineseButtonTexts(application);
}

void StartForm1(Form1& form) {
  form.load();
  // primaryScreen can be null when no screen is attached, and the window then stays where Qt puts
  // it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    form.move(screen->availableGeometry().topLeft());
  }
  form.show();
  // With OtherFocusReason, which is neither a mouse nor a window reason, TextField::focusInEvent
  // emits entered() at once.
  form.field(flowmodel::FieldIndex::kPipeBore)->setFocus(Qt::OtherFocusReason);
}

}  // namespace velmora
