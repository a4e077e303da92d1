/*
 * Accepts a left press so that Qt sends the matching release here too, and calls onClick only if
 * that release falls inside the label: dragging off cancels the click.
 */
#include "click_label.h"

#include <QMouseEvent>

namespace zandrel {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  if (onClick && event->button() == Qt::LeftButton) {
    event->accept();
  } else {
    QLabel::mousePressEvent(event);
  }
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (onClick && event->button() == Qt::LeftButton &&
      rect().contains(event->position().toPoint())) {
    event->accept();
    onClick();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace zandrel
