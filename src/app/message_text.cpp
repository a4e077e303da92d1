/*
 * Ends a message with a period, leaving empty text empty.
 */
#include "message_text.h"

namespace zandrel {

QString WithFinalPeriod(QString text) {
  if (!text.isEmpty() && text.back().isLetterOrNumber()) text += '.';
  return text;
}

}  // namespace zandrel
