#pragma once

#include <QAbstractButton>
#include <QStringList>
#include <QTest>
#include <functional>

#include "form1.h"
#include "message_sink.h"
#include "program_start.h"
#include "text_field.h"

// Collects the messages the window would show, without blocking.
class RecordingSink : public flowmodel::MessageSink {
 public:
  void Show(const std::string& text) override {
    messages.append(QString::fromStdString(text));
    if (whileShowing) whileShowing();
  }

  QStringList messages;
  std::function<void()> whileShowing;  // runs while "the box is open"
};

// The window as the program starts it, shown, active and recording its messages.
struct ShownForm1 {
  ShownForm1() {
    velmora::StartForm1(form);
    if (!QTest::qWaitForWindowActive(&form)) qFatal("Form1 did not become active");
  }

  velmora::TextField* field(int index) const { return form.text1(index); }
  QAbstractButton* button(const char* key) const {
    return qobject_cast<QAbstractButton*>(form.control(key));
  }

  RecordingSink sink;
  velmora::Form1 form{&sink};
};

// Types `text` into a field as a person would: click into it, select what is
// there, type over it.
inline void TypeInto(QLineEdit* field, const QString& text) {
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
}

// A click in the middle of a button or at the indicator of an option button.
inline void Click(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}
