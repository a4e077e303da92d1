/*
 * Paints a gauge in three layers, each over the last: black frame, red background, then the filled
 * part in the fore colour.
 */
#include "bar_gauge.h"

#include <QPainter>
#include <algorithm>

namespace zandrel {

BarGauge::BarGauge(QColor foreColor, QWidget* parent) : QWidget(parent), foreColor(foreColor) {
  setFocusPolicy(Qt::NoFocus);
}

void BarGauge::SetValue(int progress) {
  // Clamped before the comparison, so 150 on a full gauge causes no repaint.
  progress = std::clamp(progress, 0, 100);
  if (progress == value) return;
  value = progress;
  update();
}

void BarGauge::SetForeColor(QColor color) {
  if (color == foreColor) return;
  foreColor = color;
  update();
}

void BarGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect inner = rect().adjusted(1, 1, -1, -1);
  painter.fillRect(rect(), Qt::black);
  painter.fillRect(inner, QColor(255, 0, 0));
  // Integer division rounds down: 33 of a height of 50 fills 16 pixels.
  const int filled = inner.height() * value / 100;
  painter.fillRect(QRect(inner.left(), inner.bottom() + 1 - filled, inner.width(), filled),
                   foreColor);
}

}  // namespace zandrel
