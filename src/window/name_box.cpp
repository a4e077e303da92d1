#include "name_box.h"

#include <QKeyEvent>
#include <QValidator>

#include "highscore/high_score_table.h"
#include "input/held_keys.h"
#include "key_codes.h"

namespace zandrel {

namespace {

// An edit of the name as the validator sees it: the text and the cursor within it.
struct NameEdit {
  QString text;
  int cursor = 0;
};

// Keeps the characters a name may hold; a blank is kept only after some other character.
NameEdit KeepAcceptable(const QString& input, int position) {
  NameEdit kept;
  int offset = 0;
  for (const char32_t c : input.toUcs4()) {
    const QString unit = QString::fromUcs4(&c, 1);
    const bool leadingBlank = kept.text.isEmpty() && QChar::isSpace(c);
    if (AcceptableNameCharacter(c) && !leadingBlank) {
      kept.text += unit;
      if (offset < position) kept.cursor += static_cast<int>(unit.size());
    }
    offset += static_cast<int>(unit.size());
  }
  return kept;
}

// Drops the characters just before the cursor, the ones the edit has brought in, until the name
// fits; a pasted text keeps as much of itself as there is room for.
void DropWhatDoesNotFit(NameEdit& edit, const std::function<bool(const QString&)>& fits) {
  while (edit.cursor > 0 && !fits(edit.text)) {
    const bool pair = edit.cursor > 1 && edit.text.at(edit.cursor - 1).isLowSurrogate() &&
                      edit.text.at(edit.cursor - 2).isHighSurrogate();
    const int width = pair ? 2 : 1;
    edit.text.remove(edit.cursor - width, width);
    edit.cursor -= width;
  }
}

// Strips what the name may not hold instead of refusing the whole edit, so that a pasted text
// keeps its acceptable characters.
class NameValidator : public QValidator {
 public:
  explicit NameValidator(NameBox* box) : QValidator(box), box(box) {}

  State validate(QString& input, int& position) const override {
    NameEdit edit = KeepAcceptable(input, position);
    if (box->fits) {
      DropWhatDoesNotFit(edit, box->fits);
      if (!box->fits(edit.text)) return Invalid;
    }
    if (edit.text != input) {
      input = edit.text;
      position = edit.cursor;
    }
    return Acceptable;
  }

 private:
  NameBox* box;
};

}  // namespace

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {
  setValidator(new NameValidator(this));
  setFocusPolicy(Qt::StrongFocus);
}

void NameBox::keyPressEvent(QKeyEvent* event) {
  // The window's own switch between full screen and a framed window works from here too.
  if (event->key() == Qt::Key_F11) {
    event->ignore();
    return;
  }
  if (heldKeys != nullptr && heldKeys->HeldBack(GameKeyCode(event->key()))) {
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (onEnter) onEnter();
  } else {
    QLineEdit::keyPressEvent(event);
  }
  event->accept();
}

}  // namespace zandrel
