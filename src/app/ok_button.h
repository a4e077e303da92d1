#pragma once

#include <QPushButton>

namespace zandrel {

// An OK button that Enter presses as well as Space. While it holds the focus no key reaches the
// window's key commands.
class OkButton : public QPushButton {
 public:
  explicit OkButton(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zandrel
