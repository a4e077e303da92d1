#pragma once

class QLabel;

namespace zandrel {

// The smallest character height a caption is shrunk to before it wraps.
inline constexpr int kSmallestCaptionPixels = 8;

// Makes a caption fit its label, whose size is the layout's: a text wider than the label is
// drawn a pixel smaller at a time and, at the smallest height, wrapped at its spaces; a single
// word widens its label around the label's centre instead. A text that fits keeps its font and
// place. Texts longer in another language than in English stay whole.
void FitText(QLabel* label);

// True when the label shows its whole text inside its own rectangle.
bool TextFits(const QLabel* label);

}  // namespace zandrel
