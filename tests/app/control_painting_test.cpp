// SPDX-License-Identifier: MIT
// What the hand-drawn controls put on the screen, read back pixel by pixel.
#include <QImage>
#include <QTest>

#include "graphical_button.h"
#include "picture_box.h"
#include "shape_outline.h"

namespace {

// Every pixel tells where it came from: red is x, green is y.
QPixmap CoordinateBitmap(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixelColor(x, y, QColor(x, y, 77));
  }
  return QPixmap::fromImage(image);
}

QImage Rendered(QWidget& widget) { return widget.grab().toImage(); }

}  // namespace

class ControlPaintingTest : public QObject {
  Q_OBJECT

 private slots:
  // A 125 × 32 bitmap on an 89 × 25 button, as on the compute buttons: the
  // middle of the bitmap shows, the edges are cut off, the border stays.
  void graphicalButtonCentresAndClipsItsBitmap() {
    velmora::GraphicalButton button(velmora::DrawnPicture(CoordinateBitmap(125, 32), {}));
    button.resize(89, 25);
    const QImage shown = Rendered(button);
    const QPoint offset((89 - 4 - 125) / 2 + 2, (25 - 4 - 32) / 2 + 2);  // inside a 2-pixel edge

    QCOMPARE(shown.pixelColor(44, 12), QColor(44 - offset.x(), 12 - offset.y(), 77));
    QCOMPARE(shown.pixelColor(2, 2), QColor(2 - offset.x(), 2 - offset.y(), 77));
    QCOMPARE(shown.pixelColor(86, 22), QColor(86 - offset.x(), 22 - offset.y(), 77));
    QVERIFY(shown.pixelColor(0, 12).blue() != 77);  // the edge is the button's own
    QVERIFY(button.text().isEmpty());
  }

  void pictureBoxShowsItsPictureFromTheTopLeftInsideTheBorder() {
    velmora::PictureBox box(velmora::DrawnPicture(CoordinateBitmap(120, 40), {}));
    box.resize(100, 30);
    const QImage shown = Rendered(box);
    const int border = box.frameWidth();
    QCOMPARE(border, 2);
    QCOMPARE(shown.pixelColor(border, border), QColor(0, 0, 77));
    QCOMPARE(shown.pixelColor(100 - border - 1, 30 - border - 1), QColor(95, 25, 77));
    QVERIFY(shown.pixelColor(0, 0).blue() != 77);
    QCOMPARE(box.focusPolicy(), Qt::StrongFocus);
  }

  void shapeIsAOnePixelOutlineWithNothingInside() {
    QWidget background;
    background.setAutoFillBackground(true);
    background.setPalette(QPalette(QColor(10, 20, 30)));
    background.resize(60, 40);
    auto* shape = new velmora::ShapeOutline(QColor(0, 128, 0), &background);
    shape->setGeometry(5, 5, 50, 30);
    const QImage shown = Rendered(background);

    const QColor green(0, 128, 0);
    for (const QPoint corner : {QPoint(5, 5), QPoint(54, 5), QPoint(5, 34), QPoint(54, 34)}) {
      QCOMPARE(shown.pixelColor(corner), green);
    }
    QCOMPARE(shown.pixelColor(6, 6), QColor(10, 20, 30));
    QCOMPARE(shown.pixelColor(30, 20), QColor(10, 20, 30));
    QCOMPARE(shown.pixelColor(55, 35), QColor(10, 20, 30));
    QVERIFY(shape->testAttribute(Qt::WA_TransparentForMouseEvents));
  }
};

QTEST_MAIN(ControlPaintingTest)
#include "control_painting_test.moc"
