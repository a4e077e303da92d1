#include "text_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace zandrel {

namespace {

QRect TextRect(const QLabel* label, const QFont& font) {
  const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
  return QFontMetrics(font).boundingRect(QRect(0, 0, label->width(), 10000),
                                         flags | int(label->alignment()), label->text());
}

// One line may be as tall as its font, as the layout's own captions are; wrapped lines must
// share the label's height.
bool Fits(const QLabel* label, const QFont& font) {
  const QRect r = TextRect(label, font);
  const int room = std::max(label->height(), QFontMetrics(font).height());
  return r.width() <= label->width() && r.height() <= room;
}

// A single word still too wide at the smallest height takes more room around its centre, as far
// as its parent reaches.
void Widen(QLabel* label) {
  const QWidget* parent = label->parentWidget();
  if (parent == nullptr || label->text().contains(' ')) return;
  const int width = std::min(TextRect(label, label->font()).width(), parent->width());
  const int centre = label->geometry().center().x();
  const int left = std::clamp(centre - width / 2, 0, parent->width() - width);
  label->setGeometry(left, label->y(), width, label->height());
}

// A pixel smaller at a time, down to `smallest`, until the text fits.
void Shrink(QLabel* label, int smallest) {
  QFont font = label->font();
  while (!Fits(label, font) && font.pixelSize() > smallest) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  label->setFont(font);
}

}  // namespace

// A sixth smaller still reads as the same caption; a single word takes more room before it
// shrinks further.
void FitText(QLabel* label) {
  Shrink(label, std::max(kSmallestCaptionPixels, label->font().pixelSize() * 5 / 6));
  if (!TextFits(label)) Widen(label);
  Shrink(label, kSmallestCaptionPixels);
  if (!TextFits(label)) label->setWordWrap(true);
}

bool TextFits(const QLabel* label) {
  return Fits(label, label->font());
}

}  // namespace zandrel
