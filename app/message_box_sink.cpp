#include "message_box_sink.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include "window_texts.h"

namespace velmora {

MessageBoxSink::MessageBoxSink(QWidget* parent) : parent_(parent) {}

void MessageBoxSink::Show(const std::string& text) {
  QMessageBox box(parent_);
  box.setWindowTitle(MessageBoxCaption());
  box.setIcon(QMessageBox::NoIcon);
  box.setTextFormat(Qt::PlainText);
  // Messages end their lines the DOS way; a lone carriage return would show
  // as a stray glyph in a Qt label.
  box.setText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  box.setStandardButtons(QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setIcon(QIcon());  // some styles decorate OK with a tick
  box.exec();
}

}  // namespace velmora
