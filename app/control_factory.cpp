// SPDX-License-Identifier: MIT
#include "control_factory.h"

#include <QGroupBox>
#include <QLabel>

#include "drawn_picture.h"
#include "empty_image.h"
#include "graphical_button.h"
#include "option_button.h"
#include "palette_colours.h"
#include "picture_box.h"
#include "shape_outline.h"
#include "text_field.h"
#include "text_looks.h"
#include "utf8_text.h"

namespace velmora {
namespace {

// Contents are UTF-8 in the table (captions such as "输入"), so they are converted rather than taken
// as Latin-1.
QString ContentOf(const ControlRow& row) { return FromUtf8(row.content); }

QLabel* NewLabel(const QString& caption, QWidget* container) {
  auto* label = new QLabel(caption, container);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(true);
  return label;
}

// Group boxes, labels and option buttons take the content as a caption, while graphical buttons
// and picture boxes take it as a bitmap resource path loaded into a DrawnPicture. Text fields,
// shapes and images ignore it.
QWidget* NewWidget(const ControlRow& row, QWidget* container, const SystemColours& colours) {
  const QString content = ContentOf(row);
  switch (row.kind) {
    case ControlKind::kGroupBox: return new WidgetOf<ControlKind::kGroupBox>(content, container);
    case ControlKind::kNameLabel:
    case ControlKind::kUnitLabel: return NewLabel(content, container);
    case ControlKind::kTextField: return new WidgetOf<ControlKind::kTextField>(container);
    case ControlKind::kOptionButton:
      return new WidgetOf<ControlKind::kOptionButton>(content, container);
    case ControlKind::kGraphicalButton:
      return new WidgetOf<ControlKind::kGraphicalButton>(DrawnPicture(content), container);
    case ControlKind::kPictureBox:
      return new WidgetOf<ControlKind::kPictureBox>(DrawnPicture(content), container);
    // This is the only place a shape gets its colour, because ApplyColours returns before touching
    // a shape's palette.
    case ControlKind::kShape: return new ShapeOutline(ColourOf(row.colour, colours), container);
    case ControlKind::kImage: return new EmptyImage(container);
  }
  return nullptr;
}

// Sets `role` in the active and inactive groups only, so that a disabled
// control keeps the toolkit's greyed-out look.
void SetEnabledColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
  palette.setColor(QPalette::Active, role, colour);
  palette.setColor(QPalette::Inactive, role, colour);
}

}  // namespace

// Starts from the widget's current palette, so roles not set here keep whatever they had before.
void ApplyColours(const ControlRow& row, QWidget& widget, const SystemColours& colours) {
  QPalette palette = widget.palette();
  const QColor colour = ColourOf(row.colour, colours);
  const TextLook* look = TextLookOf(row.kind);
  // A kind without a TextLook gives an invalid QColor here; the label-like kinds then leave
  // WindowText untouched.
  const QColor foreground = look ? ColourOf(look->foreground, colours) : QColor();
  switch (row.kind) {
    case ControlKind::kTextField:
      SetEnabledColour(palette, QPalette::Text, foreground);
      SetEnabledColour(palette, QPalette::Base, colour);
      break;
    // Set for all colour groups, unlike the text field's roles.
    case ControlKind::kGraphicalButton: palette.setColor(QPalette::Button, colour); break;
    case ControlKind::kGroupBox:
    case ControlKind::kNameLabel:
    case ControlKind::kUnitLabel:
    case ControlKind::kOptionButton:
    case ControlKind::kPictureBox:
      if (look) palette.setColor(QPalette::WindowText, foreground);
      palette.setColor(QPalette::Window, colour);
      // Without auto-fill the Window colour would not be painted behind the widget.
      widget.setAutoFillBackground(true);
      break;
    case ControlKind::kShape:  // its colour is the outline
    case ControlKind::kImage:  // shows nothing at all
      // Returning skips setPalette, so shapes and images keep the palette they already had.
      return;
  }
  widget.setPalette(palette);
}

// The font is set before the colours, and the widget is created directly in its container, so the
// row's position is relative to that container. As an example, Picture1 at 2280, 120, 7410, 1335
// twips lands at 152, 8, 494, 89 pixels.
QWidget* CreateControl(const ControlRow& row, QWidget* container, const SystemColours& colours) {
  QWidget* widget = NewWidget(row, container, colours);
  // The row key, such as "Text1(3)", becomes the object name.
  widget->setObjectName(FromUtf8(row.key));
  widget->setGeometry(PixelsFromTwips(row.left), PixelsFromTwips(row.top),
                      PixelsFromTwips(row.width), PixelsFromTwips(row.height));
  if (const TextLook* look = TextLookOf(row.kind)) {
    widget->setFont(WindowFont(look->face, look->points, look->bold, look->italic));
  }
  ApplyColours(row, *widget, colours);
  return widget;
}

}  // namespace velmora
