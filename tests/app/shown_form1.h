// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <string>

#include "form1.h"
#include "model/field_set.h"
#include "model/message_sink.h"
#include "program_start.h"
#include "text_field.h"

// Collects the messages the window would show, without blocking.
class WindowMessageRecorder : public flowmodel::MessageSink {
 public:
  void Show(const std::string& text) override {
    messages.append(QString::fromStdString(text));
    if (whileShowing) whileShowing();
  }

  QStringList messages;
  std::function<void()> whileShowing;  // runs while "the box is open"
};

// Every field, in the order of its index.
inline std::array<flowmodel::FieldIndex, flowmodel::kFieldCount> AllFields() {
  std::array<flowmodel::FieldIndex, flowmodel::kFieldCount> fields{};
  for (int i = 0; i < flowmodel::kFieldCount; ++i)
    fields[static_cast<std::size_t>(i)] = static_cast<flowmodel::FieldIndex>(i);
  return fields;
}

// The window as the program starts it, shown, active and recording its messages.
struct ShownForm1 {
  ShownForm1() {
    velmora::StartForm1(form);
    // A desktop's window manager activates a new window; on a bare X server
    // (Xvfb) there is none to do it.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) qFatal("Form1 did not become active");
  }

  velmora::TextField* field(flowmodel::FieldIndex index) const { return form.field(index); }
  QAbstractButton* button(const char* key) const {
    return qobject_cast<QAbstractButton*>(form.control(key));
  }

  WindowMessageRecorder sink;
  velmora::Form1 form{&sink};
};

// A left click on `control` at `at`; by default 8 pixels in from its left
// edge, half-way down, where an option button has its indicator and any
// other button or field takes a click as well.
inline void Click(QWidget* control, QPoint at = {}) {
  QTest::mouseClick(control, Qt::LeftButton, {},
                    at.isNull() ? QPoint(8, control->height() / 2) : at);
}

// Types `text` into a field as a person would: click into it, select what is
// there, type over it.
inline void TypeInto(QLineEdit* field, const QString& text) {
  Click(field);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
}

// Pastes `text` over the whole of a field's text with Ctrl+V.
inline void PasteInto(QLineEdit* field, const QString& text) {
  Click(field);
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Runs `show`, which must open a modal message box, and hands the box to
// `withBox` as soon as it is up; `withBox` must close it.
inline void WithNextMessageBox(const std::function<void()>& show,
                               const std::function<void(QMessageBox&)>& withBox) {
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    poll.stop();
    withBox(*box);
  });
  poll.start(10);
  show();
}
