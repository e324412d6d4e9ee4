// SPDX-License-Identifier: MIT
#include "message_box_sink.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "window_texts.h"

namespace velmora {
namespace {

// Space around a title bar's text and inside each of its buttons.
constexpr int kTitleBarPadding = 4;

// How wide a box must be for a window manager to show `caption` whole in its
// title bar: the caption in a bold title font, beside the window icon and
// three title-bar buttons, each about as wide as the bar is high.
int WidthForCaption(const QString& caption, const QFont& font) {
  QFont title(font);
  title.setBold(true);
  const QFontMetrics metrics(title);
  const int barHeight = metrics.height() + 2 * kTitleBarPadding;
  return metrics.horizontalAdvance(caption) + 4 * barHeight + 2 * kTitleBarPadding;
}

// Desktop message boxes widen to show their caption; Qt sizes a box by its
// text and buttons alone, which would cut the caption of a short message to
// "V…". The layout of a QMessageBox is a grid, and a row spanning it that
// holds only a spacer sets its least width.
void KeepCaptionWhole(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const int width = WidthForCaption(box.windowTitle(), box.font());
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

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
  KeepCaptionWhole(box);
  box.exec();
}

}  // namespace velmora
