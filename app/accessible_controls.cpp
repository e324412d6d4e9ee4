// SPDX-License-Identifier: MIT
#include "accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "empty_image.h"
#include "picture_box.h"
#include "shape_outline.h"

namespace velmora {
namespace {

// Has no accessible role, and text() returns an empty string for every kind of text, so a screen
// reader gets no name, description or value from these controls.
class DecorationAccessible : public QAccessibleWidget {
 public:
  explicit DecorationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

  QString text(QAccessible::Text) const override { return {}; }
};

// Qt asks this factory for each object that needs an accessible interface; returning nullptr lets
// Qt use its own interface for every other widget.
QAccessibleInterface* AccessibleControl(const QString& /*className*/, QObject* object) {
  if (auto* picture = qobject_cast<PictureBox*>(object)) {
    return new QAccessibleWidget(picture, QAccessible::Graphic);
  }
  if (qobject_cast<ShapeOutline*>(object) || qobject_cast<EmptyImage*>(object)) {
    return new DecorationAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  // The function-local static runs the lambda on the first call only, so repeated calls install
  // the factory once.
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleControl);
    return true;
  }();
  (void)installed;
}

}  // namespace velmora
