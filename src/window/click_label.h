#pragma once

#include <QLabel>
#include <functional>

namespace zandrel {

// A label or bare hot-spot that runs a handler when clicked with the left button.
class ClickLabel : public QLabel {
 public:
  explicit ClickLabel(QWidget* parent);
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace zandrel
