// SPDX-License-Identifier: MIT
// The shapes' one-pixel outlines on the painted window, at the scale factor
// CTest gives in QT_SCALE_FACTOR: every outline shows all four of its edges.
// At fractional factors a shape starts between two device pixels, and an
// edge drawn there could fall outside the pixels the shape may paint.
#include <QApplication>
#include <QTest>
#include <cmath>

#include "shown_form1.h"

namespace {

struct Edge {
  const char* name;
  QPointF from, to;  // along the edge's middle, in the shape's logical pixels
};

// Whether a pixel of `colour` lies within a device pixel of `at`.
bool ColourNear(const QImage& image, QPointF at, const QColor& colour) {
  const int cx = static_cast<int>(std::floor(at.x()));
  const int cy = static_cast<int>(std::floor(at.y()));
  for (int y = cy - 1; y <= cy + 1; ++y) {
    for (int x = cx - 1; x <= cx + 1; ++x) {
      if (image.rect().contains(x, y) && image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

}  // namespace

class ShapeOutlineScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void everyOutlineShowsFourEdges_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Shape3") << "Shape3" << QColor(128, 128, 128);
    QTest::newRow("Shape4") << "Shape4" << QColor(128, 128, 128);
    QTest::newRow("Shape5") << "Shape5" << QColor(0, 128, 0);
    QTest::newRow("Shape6") << "Shape6" << QColor(0, 128, 0);
  }

  void everyOutlineShowsFourEdges() {
    QFETCH(QString, shape);
    QFETCH(QColor, colour);
    ShownForm1 shown;
    const qreal scale = shown.form.devicePixelRatioF();
    // The window painted in device pixels, each control at its place.
    const QImage painted = shown.form.grab().toImage();
    QCOMPARE(painted.width(), qRound(shown.form.width() * scale));

    const QWidget* outline = shown.form.control(shape.toStdString());
    const QPointF origin = outline->mapTo(&shown.form, QPoint(0, 0));
    const qreal w = outline->width(), h = outline->height();
    const Edge edges[] = {
        {"top", {0, 0.5}, {w, 0.5}},
        {"bottom", {0, h - 0.5}, {w, h - 0.5}},
        {"left", {0.5, 0}, {0.5, h}},
        {"right", {w - 0.5, 0}, {w - 0.5, h}},
    };
    for (const Edge& edge : edges) {
      int missing = 0;
      constexpr int kSamples = 40;
      for (int i = 1; i < kSamples; ++i) {
        const QPointF along = edge.from + (edge.to - edge.from) * (qreal(i) / kSamples);
        if (!ColourNear(painted, (origin + along) * scale, colour)) ++missing;
      }
      QVERIFY2(missing == 0, qPrintable(QStringLiteral("%1 at scale %2: the %3 edge is missing at "
                                                       "%4 of %5 points")
                                            .arg(shape)
                                            .arg(scale)
                                            .arg(QLatin1String(edge.name))
                                            .arg(missing)
                                            .arg(kSamples - 1)));
    }
  }
};

QTEST_MAIN(ShapeOutlineScaleTest)
#include "shape_outline_scale_test.moc"
