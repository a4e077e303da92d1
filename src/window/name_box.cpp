#include "name_box.h"

#include <QKeyEvent>
#include <QValidator>

#include "highscore/high_score_table.h"

namespace zandrel {

namespace {

// Strips what the name may not hold instead of refusing the whole edit, so that a pasted text
// keeps its acceptable characters.
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override {
    QString kept;
    int keptBeforeCursor = 0;
    int offset = 0;
    for (const char32_t c : input.toUcs4()) {
      const QString unit = QString::fromUcs4(&c, 1);
      if (AcceptableNameCharacter(c)) {
        kept += unit;
        if (offset < position) keptBeforeCursor += static_cast<int>(unit.size());
      }
      offset += static_cast<int>(unit.size());
    }
    if (kept != input) {
      input = kept;
      position = keptBeforeCursor;
    }
    return Acceptable;
  }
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
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (onEnter) onEnter();
  } else {
    QLineEdit::keyPressEvent(event);
  }
  event->accept();
}

}  // namespace zandrel
