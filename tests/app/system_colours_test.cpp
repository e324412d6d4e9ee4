// SPDX-License-Identifier: MIT
// The window in the desktop's system colours: in those the desktop has when
// the window starts, and again in the new ones when they change while it is
// shown, as when a high-contrast scheme is switched on.
#include <QApplication>
#include <QTest>
#include <cstdlib>

#include "desktop_colours.h"
#include "platform.h"
#include "shown_form1.h"

namespace {

// A scheme unlike any default: each role its own colour.
const velmora::SystemColours kHighContrast = {
    .windowBackground = QColor(0, 0, 0),
    .buttonFace = QColor(30, 60, 120),
    .activeBorder = QColor(250, 220, 0),
    .buttonText = QColor(0, 255, 255),
};

// The window's pixel at a point given in a control's own coordinates.
QColor PaintedAt(const velmora::Form1& form, const QImage& painted, const char* key,
                 QPoint inControl) {
  return painted.pixelColor(form.control(key)->mapTo(&form, inControl));
}

// Whether a group box's face shows `colour`: the style may shade it a little.
bool ShadedFrom(const QColor& painted, const QColor& colour) {
  return std::abs(painted.red() - colour.red()) <= 6 &&
         std::abs(painted.green() - colour.green()) <= 6 &&
         std::abs(painted.blue() - colour.blue()) <= 6;
}

// The colours of the window's system-coloured parts as painted, in spots no
// other control covers, and of the labels' text as set.
void ExpectPaintedIn(velmora::Form1& form, const velmora::SystemColours& colours) {
  const QImage painted = form.grab().toImage();
  QCOMPARE(painted.pixelColor(8, 8), colours.activeBorder);  // the window's background
  QVERIFY(ShadedFrom(PaintedAt(form, painted, "Frame3", QPoint(338, 200)), colours.activeBorder));
  QVERIFY(ShadedFrom(PaintedAt(form, painted, "Frame1", QPoint(172, 196)), colours.buttonFace));
  QCOMPARE(PaintedAt(form, painted, "Label2", QPoint(1, 1)), colours.buttonFace);
  QCOMPARE(PaintedAt(form, painted, "Text1(0)", QPoint(110, 16)), colours.windowBackground);
  QCOMPARE(form.control("Command1")->palette().color(QPalette::Active, QPalette::Button),
           colours.activeBorder);
  QCOMPARE(form.control("Command3")->palette().color(QPalette::Active, QPalette::Button),
           colours.buttonFace);
  QCOMPARE(form.control("Label2")->palette().color(QPalette::Active, QPalette::WindowText),
           colours.buttonText);
}

}  // namespace

class SystemColoursTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    velmora::PrepareApplication(*qApp);
    atStart_ = velmora::platform::DesktopColours();
  }

  // Put back for whatever runs next in the same Wine prefix.
  void cleanupTestCase() { SetDesktopColours(atStart_); }

#ifdef VELMORA_PREFIX_ACTIVE_BORDER
  // Windows reads its colour table from the registry, where the test's Wine
  // prefix holds an active border colour no scheme has.
  void startsInTheColoursOfTheRegistry() {
    QCOMPARE(atStart_.activeBorder, QColor(VELMORA_PREFIX_ACTIVE_BORDER));
    ShownForm1 shown;
    ExpectPaintedIn(shown.form, atStart_);
  }
#endif

  // The desktop changes its colours, then Qt tells the window with a
  // ThemeChange, as its Windows platform does on WM_SYSCOLORCHANGE.
  void followsAChangeWhileShown() {
    ShownForm1 shown;
    ExpectPaintedIn(shown.form, atStart_);
    if (QTest::currentTestFailed()) return;
    SetDesktopColours(kHighContrast);
    QEvent themeChange(QEvent::ThemeChange);
    QApplication::sendEvent(shown.form.windowHandle(), &themeChange);
    ExpectPaintedIn(shown.form, kHighContrast);
  }

 private:
  velmora::SystemColours atStart_;
};

QTEST_MAIN(SystemColoursTest)
#include "system_colours_test.moc"
