#pragma once

#include <QPushButton>

namespace zandrel {

// An OK button drawn like the painted menu buttons, with a bright ring while it holds the focus.
// Enter presses it as well as Space. While it holds the focus no key reaches the window's key
// commands.
class OkButton : public QPushButton {
 public:
  explicit OkButton(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zandrel
