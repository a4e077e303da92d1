#pragma once

class QLabel;

namespace zandrel {

// The smallest character height a caption is shrunk to before it wraps.
inline constexpr int kSmallestCaptionPixels = 8;

// Makes a caption fit its label, whose size is the layout's: a text wider than the label is
// drawn a pixel smaller at a time, down to five sixths of its height; a single word then
// widens its label around the label's centre, as far as its parent reaches; after that the text
// shrinks on to the smallest height and wraps at its spaces. A text that fits keeps its font
// and place. Texts longer in another language than in English stay whole.
void FitText(QLabel* label);

// True when the label shows its whole text inside its own rectangle.
bool TextFits(const QLabel* label);

}  // namespace zandrel
