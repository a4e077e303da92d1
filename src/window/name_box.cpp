#include "name_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QValidator>
#include <algorithm>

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

void NameBox::StepPick(int steps) {
  const auto count = static_cast<int>(kPadLetters.size());
  pick = static_cast<size_t>(((static_cast<int>(pick) + steps) % count + count) % count);
  update();
}

void NameBox::TakePick() {
  const char letter = Picked();
  const Qt::Key key = letter == ' ' ? Qt::Key_Space : static_cast<Qt::Key>(letter);
  Type(key, QString(QChar(letter)));
}

void NameBox::PressKey(Qt::Key key) {
  Type(key, key == Qt::Key_Backspace ? QStringLiteral("\b") : QString());
}

void NameBox::ResetPick() {
  pick = 0;
  update();
}

void NameBox::ShowPick(bool shown) {
  if (shown == pickShown) return;
  pickShown = shown;
  update();
}

// The controller's letters and keys go the way the keyboard's go, through the key handler.
void NameBox::Type(Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(this, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(this, &release);
  update();
}

// The picked letter, light on dark, in a box just right of the cursor.
void NameBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!pickShown || !isEnabled()) return;
  QPainter painter(this);
  const QString letter = QString(QChar(Picked()));
  const QFontMetrics metrics = fontMetrics();
  const QRect cursor = cursorRect();
  const QRect box(cursor.center().x() + 1, cursor.top(),
                  std::max(metrics.horizontalAdvance(letter), metrics.horizontalAdvance('M') / 2),
                  cursor.height());
  painter.fillRect(box.adjusted(-1, 0, 1, 0), palette().color(QPalette::Highlight));
  painter.setPen(palette().color(QPalette::HighlightedText));
  painter.drawText(box, Qt::AlignCenter, letter == " " ? QStringLiteral("_") : letter);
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
