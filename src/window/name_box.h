#pragma once

#include <QLineEdit>
#include <functional>

namespace zandrel {

// The high-score name box Hightext. Enter runs onEnter; every other key is ordinary editing.
// Control characters are refused, typed or pasted, because they would break the file's lines.
// No key leaves the box for the window while it has the focus.
class NameBox : public QLineEdit {
 public:
  explicit NameBox(QWidget* parent);
  std::function<void()> onEnter;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zandrel
