#include "ok_button.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

#include "app_fonts.h"

namespace zandrel {

namespace {

const QColor kFocusRing(255, 214, 64);

// A one-pixel frame inside r, light on its top and left edges and dark on the others.
void Bevel(QPainter& p, const QRect& r, const QColor& light, const QColor& dark) {
  p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), light);
  p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), light);
  p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), dark);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height() - 1), dark);
}

}  // namespace

OkButton::OkButton(QWidget* parent)
    : QPushButton(QCoreApplication::translate("zandrel::OkButton", "OK"), parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
  setFont(PixelFont("MS Sans Serif", 13, Bold));
}

void OkButton::keyPressEvent(QKeyEvent* event) {
  // The window's own switch between full screen and a framed window works from here too.
  if (event->key() == Qt::Key_F11) {
    event->ignore();
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    click();
  } else {
    QPushButton::keyPressEvent(event);
  }
  event->accept();
}

// The face of the menu buttons: dark red metal, raised, sunk while pressed.
void OkButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  const bool down = isDown();
  QLinearGradient face(r.topLeft(), r.bottomLeft());
  face.setColorAt(0.0, down ? QColor(104, 20, 16) : QColor(176, 56, 44));
  face.setColorAt(1.0, down ? QColor(150, 40, 30) : QColor(104, 20, 16));
  p.fillRect(r, face);
  const bool focused = hasFocus();
  const QColor outer = focused ? kFocusRing : QColor(30, 4, 4);
  Bevel(p, r, outer, outer);
  if (focused) Bevel(p, r.adjusted(1, 1, -1, -1), kFocusRing, kFocusRing);
  const QRect inner = r.adjusted(2, 2, -2, -2);
  if (down) {
    Bevel(p, inner, QColor(64, 10, 8), QColor(214, 118, 98));
  } else {
    Bevel(p, inner, QColor(250, 182, 158), QColor(64, 10, 8));
  }
  p.setFont(font());
  const QRect label = r.translated(down ? 1 : 0, down ? 1 : 0);
  p.setPen(QColor(46, 6, 4));
  p.drawText(label.translated(1, 1), Qt::AlignCenter, text());
  p.setPen(isEnabled() ? QColor(255, 240, 208) : QColor(170, 120, 110));
  p.drawText(label, Qt::AlignCenter, text());
}

}  // namespace zandrel
