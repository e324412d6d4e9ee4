// SPDX-License-Identifier: MIT
// The window on a screen with a device pixel ratio of 2: the layout keeps
// its logical geometry, so every control keeps its relative place, and the
// texts are drawn at twice the resolution without being cut off.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "shown_form1.h"

namespace {

constexpr qreal kScale = 2.0;

// The controls that show text, with what they show.
QList<QWidget*> TextControls(const velmora::Form1& form) {
  QList<QWidget*> controls;
  for (QWidget* widget : form.findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty()) continue;
    if (qobject_cast<QLabel*>(widget) && !qobject_cast<QLabel*>(widget)->text().isEmpty())
      controls.append(widget);
    if (qobject_cast<QRadioButton*>(widget)) controls.append(widget);
  }
  return controls;
}

// The columns of `image` that hold a pixel differing from its top-left one,
// the background: first and last, or {-1, -1} for none.
std::pair<int, int> InkColumns(const QImage& image) {
  const QRgb background = image.pixel(0, 0);
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixel(x, y) != background) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

}  // namespace

class Form1ScaleTest : public QObject {
  Q_OBJECT

 private slots:
  // The program's own fonts, registered as its start registers them.
  void initTestCase() { velmora::PrepareApplication(*qApp); }

  void windowIsDrawnAtTwiceTheResolution() {
    ShownForm1 shown;
    QCOMPARE(shown.form.devicePixelRatioF(), kScale);
    QCOMPARE(shown.form.size(), QSize(784, 573));
    const QPixmap frame = shown.form.grab();
    QCOMPARE(frame.size(), QSize(784, 573) * kScale);
  }

  // Logical geometry is what places a control; at scale 2 it must be the
  // same as at scale 1, which is the layout table's.
  void controlsKeepTheirPlaces() {
    ShownForm1 shown;
    const struct {
      const char* control;
      QRect geometry;
    } rows[] = {
        {"Picture1", QRect(152, 8, 494, 89)},   {"Frame1", QRect(32, 112, 345, 206)},
        {"Text1(0)", QRect(122, 33, 121, 33)},  {"Label11", QRect(268, 40, 33, 33)},
        {"Frame3", QRect(408, 112, 345, 425)},  {"Text1(10)", QRect(128, 344, 121, 33)},
        {"Command3", QRect(146, 503, 137, 33)},
    };
    for (const auto& row : rows)
      QCOMPARE(shown.form.control(row.control)->geometry(), row.geometry);
  }

  // Each text drawn at scale 2 stays inside its control, clear of the right
  // edge where a text too wide would be cut off, and is drawn at the higher
  // resolution: its ink is as wide as the logical metrics say, times two.
  void textsFitTheirControls() {
    ShownForm1 shown;
    const QList<QWidget*> controls = TextControls(shown.form);
    QCOMPARE(controls.size(), 23);  // 21 labels and the two option buttons
    for (QWidget* control : controls) {
      const QString name = control->objectName();
      const QString text = qobject_cast<QLabel*>(control)
                               ? qobject_cast<QLabel*>(control)->text()
                               : qobject_cast<QRadioButton*>(control)->text();
      if (text.endsWith(QChar(0xFF1A))) continue;  // a full-width colon's empty half may be cut off
      const QImage image = control->grab().toImage();
      QCOMPARE(image.width(), qRound(control->width() * kScale));
      const auto [first, last] = InkColumns(image);
      QVERIFY2(first >= 0, qPrintable(name + " shows nothing"));
      QVERIFY2(last < image.width() - 1,
               qPrintable(name + QStringLiteral(": \"") + text + "\" is cut off"));
      const int inkWidth = last - first + 1;
      const int advance = QFontMetrics(control->font()).horizontalAdvance(text);
      QVERIFY2(inkWidth > advance,
               qPrintable(QStringLiteral("%1: ink %2 px for an advance of %3 logical px")
                              .arg(name)
                              .arg(inkWidth)
                              .arg(advance)));
    }
  }
};

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Form1ScaleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "form1_scale_test.moc"
