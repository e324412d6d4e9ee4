// SPDX-License-Identifier: MIT
// The calculator's window built the plain way: the same kinds of widgets at
// the same places with the same Chinese captions, in the installed faces the
// calculator shows, at the same sizes and styles. Nothing of the
// calculator's own making: no bitmaps (the picture buttons and the banner
// show their words instead), colours, icon, handlers, focus order or font
// choice. The start-up benchmark holds the calculator against it.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>

#include "control_table.h"
#include "first_frame_probe.h"

namespace {

using velmora::ControlKind;

QFont Face(const char* family, qreal points, bool bold = false) {
  QFont font(QString::fromLatin1(family));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(bold);
  return font;
}

QString Caption(const velmora::ControlRow& row) {
  for (const auto& caption : velmora::AccessibleCaptions()) {
    if (caption.control == row.key) {
      return QString::fromUtf8(caption.name.data(), static_cast<qsizetype>(caption.name.size()));
    }
  }
  return QString::fromUtf8(row.content.data(), static_cast<qsizetype>(row.content.size()));
}

QWidget* NewWidget(const velmora::ControlRow& row, QWidget* parent) {
  const QString caption = Caption(row);
  switch (row.kind) {
    case ControlKind::kGroupBox: {
      auto* box = new QGroupBox(caption, parent);
      box->setFont(Face("AR PL UKai CN", 18, true));
      return box;
    }
    case ControlKind::kNameLabel: {
      auto* label = new QLabel(caption, parent);
      label->setFont(Face("AR PL UKai CN", 18));
      return label;
    }
    case ControlKind::kUnitLabel: {
      auto* label = new QLabel(caption, parent);
      label->setFont(Face("AR PL UMing CN", 18));
      return label;
    }
    case ControlKind::kTextField: {
      auto* field = new QLineEdit(QStringLiteral("0"), parent);
      field->setFont(Face("AR PL UMing CN", 18));
      return field;
    }
    case ControlKind::kOptionButton: {
      auto* button = new QRadioButton(caption, parent);
      button->setFont(Face("AR PL UKai CN", 14.25, true));
      button->setChecked(row.key == "Option1(1)");
      return button;
    }
    case ControlKind::kGraphicalButton: {
      auto* button = new QPushButton(caption, parent);
      button->setFont(Face("AR PL UKai CN", 18, true));
      return button;
    }
    case ControlKind::kPictureBox: {
      auto* picture = new QLabel(caption, parent);
      picture->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
      picture->setFont(Face("AR PL UKai CN", 18, true));
      return picture;
    }
    case ControlKind::kShape: {
      auto* shape = new QFrame(parent);
      shape->setFrameStyle(QFrame::Box | QFrame::Plain);
      return shape;
    }
    case ControlKind::kImage: return new QLabel(parent);
  }
  return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  PlaceLikeTheCalculator(window);

  std::map<velmora::Container, QWidget*> containers = {{velmora::Container::kForm, &window}};
  for (const velmora::ControlRow& row : velmora::Controls()) {
    QWidget* widget = NewWidget(row, containers.at(row.container));
    widget->setGeometry(velmora::PixelsFromTwips(row.left), velmora::PixelsFromTwips(row.top),
                        velmora::PixelsFromTwips(row.width), velmora::PixelsFromTwips(row.height));
    if (row.key == "Frame1") containers[velmora::Container::kFrame1] = widget;
    if (row.key == "Frame2") containers[velmora::Container::kFrame2] = widget;
    if (row.key == "Frame3") containers[velmora::Container::kFrame3] = widget;
  }

  FirstFrameProbe probe(window);
  window.show();
  return application.exec();
}
