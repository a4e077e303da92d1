#pragma once

#include <QColor>
#include <QWidget>

namespace zandrel {

// A vertical bar gauge 0 … 100: filled from the bottom in the fore colour over red, inside a
// one-pixel black frame, without text. It repaints only when its value or colour changes.
class BarGauge : public QWidget {
 public:
  BarGauge(QColor foreColor, QWidget* parent);

  int Value() const { return value; }
  QColor ForeColor() const { return foreColor; }
  void SetValue(int progress);
  void SetForeColor(QColor color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor foreColor;
  int value = 100;
};

}  // namespace zandrel
