// SPDX-License-Identifier: MIT
// Which palette role each control takes its colour from, under desktop
// colours whose button face, active border and window background all
// differ, so a control painted in the wrong one shows the wrong colour.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <cstdlib>

#include "desktop_colours.h"
#include "form1.h"
#include "platform.h"
#include "program_start.h"
#include "shown_form1.h"

namespace {

const QColor kButton(200, 180, 40);  // button face
const QColor kWindow(60, 110, 190);  // active border
const QColor kBase(230, 200, 210);   // window background
const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);
const QColor kGreen(0, 128, 0);

// Which of the test palette's colours a painted pixel shows. The style may
// shade a group box's face a little, so the nearest colour counts.
QColor NearestRoleColour(const QColor& painted) {
  const auto distance = [&](const QColor& c) {
    return std::abs(c.red() - painted.red()) + std::abs(c.green() - painted.green()) +
           std::abs(c.blue() - painted.blue());
  };
  QColor nearest = kButton;
  for (const QColor& candidate : {kWindow, kBase, kWhite}) {
    if (distance(candidate) < distance(nearest)) nearest = candidate;
  }
  return nearest;
}

// The window's pixel at a point given in a control's own coordinates.
QColor PaintedAt(const velmora::Form1& form, const QImage& painted, const char* key,
                 QPoint inControl) {
  return painted.pixelColor(form.control(key)->mapTo(&form, inControl));
}

}  // namespace

class PaletteRolesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    atStart_ = velmora::platform::DesktopColours();
    SetDesktopColours({.windowBackground = kBase,
                       .buttonFace = kButton,
                       .activeBorder = kWindow,
                       .buttonText = atStart_.buttonText});
  }

  // Put back for whatever runs next in the same Wine prefix.
  void cleanupTestCase() { SetDesktopColours(atStart_); }

  void controlsTakeTheColourOfTheirRole_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");
    // Group boxes fill with their Window role, buttons with Button, fields with Base.
    QTest::newRow("Frame1: button face") << "Frame1" << int(QPalette::Window) << kButton;
    QTest::newRow("Frame3: active border") << "Frame3" << int(QPalette::Window) << kWindow;
    QTest::newRow("Command1: active border") << "Command1" << int(QPalette::Button) << kWindow;
    QTest::newRow("Command3: button face") << "Command3" << int(QPalette::Button) << kButton;
    QTest::newRow("Text1(0): window background") << "Text1(0)" << int(QPalette::Base) << kBase;
    QTest::newRow("Text1(1): white") << "Text1(1)" << int(QPalette::Base) << kWhite;
  }

  void controlsTakeTheColourOfTheirRole() {
    QFETCH(QString, key);
    QFETCH(int, role);
    QFETCH(QColor, colour);
    ShownForm1 shown;
    const QWidget* control = shown.form.control(key.toStdString());
    QVERIFY(control);
    QCOMPARE(control->palette().color(QPalette::Active, QPalette::ColorRole(role)), colour);
  }

  // The group boxes and the fields are seen in their colour on the painted
  // window, in a spot no other control covers.
  void paintedBackgroundsShowTheirRole() {
    ShownForm1 shown;
    const QImage painted = shown.form.grab().toImage();
    const auto shown_at = [&](const char* key, QPoint at) {
      return NearestRoleColour(PaintedAt(shown.form, painted, key, at));
    };
    QCOMPARE(shown_at("Frame1", QPoint(172, 196)), kButton);
    QCOMPARE(shown_at("Frame3", QPoint(338, 200)), kWindow);
    QCOMPARE(PaintedAt(shown.form, painted, "Text1(0)", QPoint(110, 16)), kBase);
    QCOMPARE(PaintedAt(shown.form, painted, "Text1(1)", QPoint(110, 16)), kWhite);
  }

  // Each shape is a one-pixel outline in its own colour, whatever the palette.
  void shapeOutlinesShowTheirColourOnThePaintedWindow_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Shape3") << "Shape3" << kGrey;
    QTest::newRow("Shape4") << "Shape4" << kGrey;
    QTest::newRow("Shape5") << "Shape5" << kGreen;
    QTest::newRow("Shape6") << "Shape6" << kGreen;
  }

  void shapeOutlinesShowTheirColourOnThePaintedWindow() {
    QFETCH(QString, key);
    QFETCH(QColor, colour);
    ShownForm1 shown;
    const QImage painted = shown.form.grab().toImage();
    const QWidget* shape = shown.form.control(key.toStdString());
    QVERIFY(shape);
    const QRect outline = shape->rect();
    const QByteArray name = key.toLatin1();
    QCOMPARE(PaintedAt(shown.form, painted, name, outline.topLeft()), colour);
    QCOMPARE(PaintedAt(shown.form, painted, name, outline.bottomRight()), colour);
    QCOMPARE(PaintedAt(shown.form, painted, name, QPoint(outline.center().x(), 0)), colour);
    // Inside, the group's own face shows.
    QCOMPARE(
        NearestRoleColour(PaintedAt(shown.form, painted, name, QPoint(2, outline.height() - 3))),
        kWindow);
  }

 private:
  velmora::SystemColours atStart_;
};

QTEST_MAIN(PaletteRolesTest)
#include "palette_roles_test.moc"
