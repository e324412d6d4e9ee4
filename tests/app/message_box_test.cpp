// SPDX-License-Identifier: MIT
// The real message boxes: modal, one OK button reading "确定", no icon, the
// application title as caption; and the window's field check through them.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "message_box_sink.h"
#include "shown_form1.h"

namespace {

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::Information;
  QStringList buttons;
  bool buttonIcons = false;
  bool modal = false;
  int width = 0;
  QFont font;
};

// Runs `show`, which must open a message box, and closes the box with a
// click on its OK button once it has been read.
SeenBox CloseNextBox(const std::function<void()>& show) {
  SeenBox seen;
  WithNextMessageBox(show, [&](QMessageBox& box) {
    seen = {box.windowTitle(), box.text(),  box.icon(), {}, false,
            box.isModal(),     box.width(), box.font()};
    for (QAbstractButton* button : box.buttons()) {
      seen.buttons.append(button->text());
      seen.buttonIcons = seen.buttonIcons || !button->icon().isNull();
    }
    Click(box.buttons().value(0));
  });
  return seen;
}

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(velmora::InstallChineseButtonTexts(*qApp)); }

  void boxHasOneChineseOkButtonNoIconAndTheTitle() {
    velmora::MessageBoxSink sink(nullptr);
    const SeenBox seen =
        CloseNextBox([&] { sink.Show("错误码13  原因:类型不匹配\r\n请输入正确数值!!"); });
    QCOMPARE(seen.title, QStringLiteral("Velmora"));
    QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QVERIFY(!seen.buttonIcons);
    QVERIFY(seen.modal);
    QCOMPARE(seen.text, QStringLiteral("错误码13  原因:类型不匹配\n请输入正确数值!!"));
  }

  // A short message's box is wide enough for a title bar to show the caption
  // whole beside the window icon and three buttons; sized by its text alone
  // it would show "V…".
  void boxIsWideEnoughForItsCaption() {
    velmora::MessageBoxSink sink(nullptr);
    const SeenBox seen = CloseNextBox([&] { sink.Show("您输入错了,OK?"); });
    QFont title = seen.font;
    title.setBold(true);
    const QFontMetrics metrics(title);
    // A title bar is about a line of text high plus a little padding; the
    // icon and each button are about as wide as the bar is high.
    const int bar = metrics.height() + 8;
    const int needed = metrics.horizontalAdvance(seen.title) + 4 * bar;
    QVERIFY2(seen.width >= needed,
             qPrintable(QStringLiteral("%1 px wide, %2 needed").arg(seen.width).arg(needed)));
  }

  // After the warning box the focus is back in the field and typing goes on
  // where it stopped: "1e" warns, the next key makes it "1e5".
  void typingGoesOnAfterTheWarningBox() {
    velmora::Form1 form;
    velmora::StartForm1(form);
    form.activateWindow();  // as a window manager would
    QVERIFY(QTest::qWaitForWindowActive(&form));
    velmora::TextField* field = form.field(flowmodel::FieldIndex::kPipeBore);
    QTest::keyClicks(field, QStringLiteral("1"));

    const SeenBox seen = CloseNextBox([&] { QTest::keyClick(field, Qt::Key_E); });
    QCOMPARE(seen.text, QStringLiteral("您输入错了,OK?"));
    QCOMPARE(form.focusWidget(), field);
    // A window manager gives the window back its activation when the box
    // closes; the offscreen platform and a bare X server leave that to the
    // program.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), field);

    QTest::keyClick(field, Qt::Key_5);
    QCOMPARE(field->text(), QStringLiteral("1e5"));
  }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
