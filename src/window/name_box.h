#pragma once

#include <QLineEdit>
#include <functional>

namespace zandrel {

class HeldKeys;

// The high-score name box Hightext. Enter runs onEnter; every other key is ordinary editing.
// Control characters are refused, typed or pasted, because they would break the file's lines;
// blanks are refused at the front of the name, where no player means them. No key leaves the box
// for the window while it has the focus.
class NameBox : public QLineEdit {
 public:
  explicit NameBox(QWidget* parent);
  std::function<void()> onEnter;
  // Whether a name still fits the row it will stand in: the box takes no character after which it
  // would not, so that what the player sees typed is what the row shows and the file keeps.
  std::function<bool(const QString& name)> fits;
  // The keys held down since play type nothing until they are let go.
  const HeldKeys* heldKeys = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zandrel
