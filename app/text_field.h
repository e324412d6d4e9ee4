// SPDX-License-Identifier: MIT
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace velmora {

// A single-line field whose pastes (the paste key, the context menu, the
// middle button, a drop) leave out line breaks as PastedText says, and that
// announces when the user (or the program) moves into it, once the move has
// settled:
// - after a mouse click has placed the caret, so that whatever the
//   announcement selects is not undone by the click itself;
// - not when the window merely becomes active again with the field still
//   holding the focus (a message box closing, a switch between programs):
//   coming back is not entering, and typing goes on at the caret.
class TextField : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextField(QWidget* parent = nullptr);

  // A text the program writes (a result, the start-up zero) is shown from
  // its first character, as a freshly set text box shows it: a long result
  // that showed its end would read as a plausible, wrong number.
  void showProgramText(const QString& text);

 signals:
  void entered();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void pasteFrom(QClipboard::Mode mode);

  bool awaitingFocusClick_ = false;  // focus came with a press not yet handled
  bool leftWithWindow_ = false;      // focus went away with the whole window
};

}  // namespace velmora
