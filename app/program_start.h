// SPDX-License-Identifier: MIT
#pragma once

class QApplication;
class QCoreApplication;

namespace velmora {

class Form1;

// Qt's standard buttons in Chinese ("确定" for OK), from Qt's own zh_CN
// translation as installed with Qt. False when the translation is missing,
// which leaves them in English.
bool InstallChineseButtonTexts(QCoreApplication& application);

// What the program sets up on its application object before it builds the
// window: the small copies of the fallback faces compiled into it and the
// Chinese button texts.
void PrepareApplication(QApplication& application);

// Runs the window's Load, shows it at the top-left corner of the screen and
// puts the focus into the first field.
void StartForm1(Form1& form);

}  // namespace velmora
