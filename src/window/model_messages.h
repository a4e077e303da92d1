#pragma once

#include <QString>

namespace zandrel {

// A message of the game's model (the level, high-score and sound files) in the player's
// language. The model speaks English only; each message is known here by its English form, with
// the parts that vary (a file name, a number, the text of a bad line) taken over as they stand.
// A message this table does not know is shown as it is.
QString TranslatedMessage(const QString& english);

}  // namespace zandrel
