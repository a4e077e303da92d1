#pragma once

#include <QString>

class QWidget;

namespace zandrel {

// A message as its box shows it: a final period is added when the text ends in a letter or digit.
QString WithFinalPeriod(QString text);

// The error box captioned "Zandrel", with its OK button. It is kept wide enough for a window
// manager to show the whole caption beside its buttons, however short the text.
void ShowErrorBox(QWidget* parent, const QString& text);

}  // namespace zandrel
