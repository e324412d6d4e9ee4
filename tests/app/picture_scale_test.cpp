// SPDX-License-Identifier: MIT
// The window's pictures at the scale factor CTest gives in QT_SCALE_FACTOR,
// above 1: painted from the pictures drawn at twice the size, not enlarged
// from the single ones, so that they are as crisp as the text beside them.
// At 2 the double picture shows pixel for pixel; at a fractional factor the
// double picture brought down to the screen's pixels does, but for rounding.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <cmath>

#include "shown_form1.h"

namespace {

const QDir kResources(QStringLiteral(VELMORA_RESOURCES_DIR));

QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// A picture file brought to the pixels a screen of `scale` device pixels to
// a logical one gives its `logicalSize`; unchanged when it has those already.
QImage AtScale(const QString& file, QSize logicalSize, qreal scale) {
  const QImage image = Argb(QImage(kResources.filePath(file)));
  const QSize pixels(qRound(logicalSize.width() * scale), qRound(logicalSize.height() * scale));
  if (image.size() == pixels) return image;
  return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// How far the pixels of `area` on `painted` are from `picture` placed with
// its top-left corner at `corner`: the mean over the area of the summed
// differences of red, green and blue (0 to 765; a pixel outside the picture
// counts 765).
double MeanDifference(const QImage& painted, const QRect& area, const QImage& picture,
                      QPoint corner) {
  double sum = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QPoint inPicture = QPoint(x, y) - corner;
      if (!picture.rect().contains(inPicture)) {
        sum += 765;
        continue;
      }
      const QColor a = painted.pixelColor(x, y);
      const QColor b = picture.pixelColor(inPicture);
      sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue());
    }
  }
  return sum / (area.width() * area.height());
}

// The least MeanDifference with the picture's corner at `corner`, a point in
// device pixels that may lie between two and be rounded either way.
double LeastDifference(const QImage& painted, const QRect& area, const QImage& picture,
                       QPointF corner) {
  double least = 765;
  for (const int dx : {0, -1, 1}) {
    for (const int dy : {0, -1, 1}) {
      const QPoint at(static_cast<int>(std::floor(corner.x())) + dx,
                      static_cast<int>(std::floor(corner.y())) + dy);
      least = std::min(least, MeanDifference(painted, area, picture, at));
    }
  }
  return least;
}

}  // namespace

class PictureScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { velmora::PrepareApplication(*qApp); }

  // Where each control's picture shows, in logical pixels of the control, and
  // where the picture's top-left corner lies: the banner from the top-left
  // of the box's inside, the buttons' bitmaps centred on the button face
  // (inside a two-pixel raised edge) and larger than it.
  void picturesAreTheDoubleOnes_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("shown");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("Picture1 banner")
        << "Picture1"
        << "bitmaps/banner" << QSize(494, 92) << QRect(2, 2, 490, 85) << QPoint(2, 2);
    QTest::newRow("Command1 compute")
        << "Command1"
        << "bitmaps/compute" << QSize(125, 32) << QRect(2, 2, 85, 21) << QPoint(2 - 20, 2 - 5);
    QTest::newRow("Command3 exit")
        << "Command3"
        << "bitmaps/exit" << QSize(133, 36) << QRect(2, 2, 133, 29) << QPoint(2, 2 - 3);
  }

  void picturesAreTheDoubleOnes() {
    QFETCH(QString, control);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QRect, shown);
    QFETCH(QPoint, corner);
    ShownForm1 shownForm;
    QWidget* widget = shownForm.form.control(control.toStdString());
    QVERIFY(widget);
    const qreal scale = widget->devicePixelRatioF();
    QVERIFY2(scale > 1, "run with QT_SCALE_FACTOR above 1");
    const QImage painted = Argb(widget->grab().toImage());
    const QImage doubled = AtScale(file + "@2x.png", size, scale);
    const QImage enlarged = AtScale(file + ".png", size, scale);
    QVERIFY(!doubled.isNull() && !enlarged.isNull());

    // The device pixels wholly inside the logical area where the picture shows.
    const QRect area(QPoint(static_cast<int>(std::ceil(shown.left() * scale)),
                            static_cast<int>(std::ceil(shown.top() * scale))),
                     QPoint(static_cast<int>(std::floor((shown.right() + 1) * scale)) - 1,
                            static_cast<int>(std::floor((shown.bottom() + 1) * scale)) - 1));
    const QPointF at = QPointF(corner) * scale;
    const double fromDouble = LeastDifference(painted, area, doubled, at);
    const double fromSingle = LeastDifference(painted, area, enlarged, at);
    // At a fractional factor the painter's and the test's resampling round a
    // little apart: up to 2 a colour channel on average. The single picture
    // enlarged is off by several times as much.
    const bool fromTheDouble = qFuzzyCompare(scale, 2.0)
                                   ? fromDouble == 0.0
                                   : fromDouble <= 6.0 && fromSingle > 2 * fromDouble;
    if (!fromTheDouble) {
      painted.save(QDir::current().filePath(QStringLiteral("shown-%1.png").arg(control)));
    }
    QVERIFY2(fromTheDouble,
             qPrintable(QStringLiteral("off the double picture by %1, the single one by %2")
                            .arg(fromDouble)
                            .arg(fromSingle)));
  }

  // On a denser screen the title bar's icons come from the sizes drawn for
  // twice theirs: the 16 from the 32, the 32 from the 64.
  void iconsForDenserScreens() {
    ShownForm1 shown;
    const QIcon icon = shown.form.windowIcon();
    for (const int size : {16, 32}) {
      // Through a pixmap, as the icon's own pictures went: a pixmap holds
      // premultiplied alpha, and how a half-transparent pixel rounds on the
      // way there and back depends on the processor's instructions.
      QImage expected = Argb(
          QPixmap::fromImage(
              QImage(kResources.filePath(QStringLiteral("icons/velmora-%1.png").arg(2 * size))))
              .toImage());
      expected.setDevicePixelRatio(2.0);
      QCOMPARE(Argb(icon.pixmap(QSize(size, size), 2.0).toImage()), expected);
    }
  }
};

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  PictureScaleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "picture_scale_test.moc"
