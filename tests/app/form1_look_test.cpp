// SPDX-License-Identifier: MIT
// The window, its message boxes and its pictures look exactly as they did
// when the images in looks/ were taken: start-up work may become cheaper,
// never different to see. VELMORA_WRITE_LOOKS=1 takes the images again.
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QRadioButton>
#include <QRawFont>
#include <QTest>
#include <functional>

#include "graphical_button.h"
#include "message_box_sink.h"
#include "picture_box.h"
#include "program_start.h"
#include "shown_form1.h"
#include "window_texts.h"

namespace {

const QDir kLooks(QStringLiteral(VELMORA_LOOKS_DIR));
const QDir kResources(QStringLiteral(VELMORA_RESOURCES_DIR));

bool WritingLooks() { return qEnvironmentVariableIsSet("VELMORA_WRITE_LOOKS"); }

int DifferentPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  }
  return count;
}

// Empty when `shown` is `expected` pixel for pixel; otherwise what differs,
// with the shown image saved next to the test for a look.
QString Difference(const QImage& shown, const QImage& expected, const QString& name) {
  if (expected.isNull()) return QStringLiteral("no image %1").arg(name);
  const QImage a = shown.convertToFormat(QImage::Format_ARGB32);
  const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
  if (a == b) return {};
  const QString saved = QDir::current().filePath(QStringLiteral("shown-") + name);
  a.save(saved);
  if (a.size() != b.size()) {
    return QStringLiteral("%1: size %2x%3, expected %4x%5 (shown: %6)")
        .arg(name)
        .arg(a.width())
        .arg(a.height())
        .arg(b.width())
        .arg(b.height())
        .arg(saved);
  }
  return QStringLiteral("%1: %2 pixels differ (shown: %3)")
      .arg(name)
      .arg(DifferentPixels(a, b))
      .arg(saved);
}

// Compares with looks/<name>, or writes it there when taking the images.
QString DifferenceFromLook(const QImage& shown, const QString& name) {
  if (WritingLooks()) {
    return shown.save(kLooks.filePath(name)) ? QString() : QStringLiteral("cannot write ") + name;
  }
  return Difference(shown, QImage(kLooks.filePath(name)), name);
}

// The platform's theme decides whether dialog buttons leave room for an icon
// even when they have none: X11's generic theme does, the offscreen platform
// does not. The program shows none, and the boxes are compared without it.
class NoButtonBoxIconRoom : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// Shows a message over `form` as the program does, grabs the box once it is
// up and closes it.
QImage GrabbedMessageBox(velmora::Form1& form, const std::string& message) {
  QImage grabbed;
  WithNextMessageBox([&] { velmora::MessageBoxSink(&form).Show(message); },
                     [&](QMessageBox& box) {
                       grabbed = box.grab().toImage();
                       box.accept();
                     });
  return grabbed;
}

}  // namespace

class Form1LookTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    velmora::PrepareApplication(*qApp);
    QApplication::setStyle(new NoButtonBoxIconRoom(QApplication::style()->name()));
  }

  void windowAtStartUp() {
    ShownForm1 shown;
    const QString difference = DifferenceFromLook(shown.form.grab().toImage(), "form1.png");
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // Every caption is drawn from the face it is set in, none from a fallback:
  // the small copies of the faces the program carries hold all of them.
  void captionsAllInTheirFaces() {
    ShownForm1 shown;
    for (const QWidget* widget : shown.form.findChildren<QWidget*>()) {
      QString caption;
      if (auto* label = qobject_cast<const QLabel*>(widget)) caption = label->text();
      if (auto* group = qobject_cast<const QGroupBox*>(widget)) caption = group->title();
      if (auto* button = qobject_cast<const QRadioButton*>(widget)) caption = button->text();
      const QRawFont face = QRawFont::fromFont(widget->font());
      for (const char32_t character : caption.toUcs4()) {
        QVERIFY2(face.supportsCharacter(character),
                 qPrintable(widget->objectName() + ": " + caption + " in " + face.familyName()));
      }
    }
  }

  // Characters no caption uses, typed into a field: the Chinese one in the
  // window's Song face as installed, like the captions' own characters.
  void typedTextBeyondTheCaptions() {
    ShownForm1 shown;
    velmora::TextField* field = shown.field(flowmodel::FieldIndex::kDiffPressureInput);
    TypeInto(field, QStringLiteral("0"));
    QInputMethodEvent commit;  // as an input method enters Chinese
    commit.setCommitString(QStringLiteral("永鑫é"));
    QApplication::sendEvent(field, &commit);
    QCOMPARE(field->text(), QStringLiteral("0永鑫é"));
    const QString difference = DifferenceFromLook(field->grab().toImage(), "typed_field.png");
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  void messageBoxes_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("look");
    QTest::newRow("field warning") << velmora::InvalidEntryWarning() << "warning_box.png";
    QTest::newRow("error report") << QStringLiteral("错误码13  原因:类型不匹配\r\n请输入正确数值!!")
                                  << "error_box.png";
  }

  void messageBoxes() {
    QFETCH(QString, message);
    QFETCH(QString, look);
    ShownForm1 shown;
    const QImage box = GrabbedMessageBox(shown.form, message.toStdString());
    const QString difference = DifferenceFromLook(box, look);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // The pictures the controls and the title bar show are the drawn ones.
  void picturesAsDrawn() {
    ShownForm1 shown;
    auto bitmapOf = [&](const char* key) {
      if (auto* box = qobject_cast<velmora::PictureBox*>(shown.form.control(key))) {
        return box->picture().toImage();
      }
      return qobject_cast<velmora::GraphicalButton*>(shown.form.control(key))->bitmap().toImage();
    };
    const QIcon icon = shown.form.windowIcon();
    const QList<std::pair<QImage, QString>> pictures = {
        {bitmapOf("Picture1"), "bitmaps/banner.png"},
        {bitmapOf("Command1"), "bitmaps/compute.png"},
        {bitmapOf("Command2"), "bitmaps/compute.png"},
        {bitmapOf("Command3"), "bitmaps/exit.png"},
        {icon.pixmap(16).toImage(), "icons/velmora-16.png"},
        {icon.pixmap(32).toImage(), "icons/velmora-32.png"},
    };
    for (const auto& [shownImage, file] : pictures) {
      const QString difference =
          Difference(shownImage, QImage(kResources.filePath(file)), QFileInfo(file).fileName());
      QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
  }
};

QTEST_MAIN(Form1LookTest)
#include "form1_look_test.moc"
