/*
 * Turns Enter into a click and stops each key press at the button.
 */
#include "ok_button.h"

#include <QKeyEvent>

namespace zandrel {

OkButton::OkButton(QWidget* parent) : QPushButton("OK", parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
}

void OkButton::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    click();
  } else {
    QPushButton::keyPressEvent(event);
  }
  // The base class ignores keys it has no use for, and an ignored event would travel on to the
  // parent widget.
  event->accept();
}

}  // namespace zandrel
