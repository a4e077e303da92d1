#pragma once

#include <QLineEdit>
#include <functional>
#include <string_view>

namespace zandrel {

class HeldKeys;

// The high-score name box Hightext. Enter runs onEnter; every other key is ordinary editing.
// Control characters are refused, typed or pasted, because they would break the file's lines;
// blanks are refused at the front of the name, where no player means them. No key leaves the box
// for the window while it has the focus.
//
// A controller types here too: it steps a picked letter through kPadLetters, shown at the cursor
// while the controller is the player's device, and takes it as if its key were typed, so that a
// letter from the pad meets every rule a typed one meets.
class NameBox : public QLineEdit {
 public:
  explicit NameBox(QWidget* parent);
  std::function<void()> onEnter;
  // Whether a name still fits the row it will stand in: the box takes no character after which it
  // would not, so that what the player sees typed is what the row shows and the file keeps.
  std::function<bool(const QString& name)> fits;
  // The keys held down since play type nothing until they are let go.
  const HeldKeys* heldKeys = nullptr;

  static constexpr std::string_view kPadLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .-'!";
  // Steps the picked letter by `steps` places, round the end of the list.
  void StepPick(int steps);
  // Types the picked letter; the pick stays, for a run of the same letter.
  void TakePick();
  // Backspace, Left, Right or Enter, as the keyboard gives them.
  void PressKey(Qt::Key key);
  // A new entry starts picking at A.
  void ResetPick();
  // Shows the picked letter at the cursor, or hides it.
  void ShowPick(bool shown);
  char Picked() const { return kPadLetters[pick]; }
  bool PickShown() const { return pickShown; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Type(Qt::Key key, const QString& text);
  size_t pick = 0;
  bool pickShown = false;
};

}  // namespace zandrel
