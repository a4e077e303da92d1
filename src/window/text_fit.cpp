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

}  // namespace

void FitText(QLabel* label) {
  QFont font = label->font();
  while (!Fits(label, font) && font.pixelSize() > kSmallestCaptionPixels) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  label->setFont(font);
  if (!Fits(label, font)) label->setWordWrap(true);
}

bool TextFits(const QLabel* label) {
  return Fits(label, label->font());
}

}  // namespace zandrel
