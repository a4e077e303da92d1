#pragma once

#include <QString>

namespace zandrel {

// A message as its box shows it: a final period is added when the text ends in a letter or digit.
QString WithFinalPeriod(QString text);

}  // namespace zandrel
