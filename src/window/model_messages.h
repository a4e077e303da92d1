#pragma once

#include <QString>
#include <exception>

#include "game/message.h"

namespace zandrel {

// A message of the game's model (the level, high-score and sound files) in the player's
// language, with the parts that vary (a file name, a number, the text of a bad line) taken over
// as they stand. The sound's own failure texts are shown in English.
QString TranslatedText(const Message& message);

// The text an error shows the player: a model's message translated, any other error's own text.
QString ErrorText(const std::exception& error);

}  // namespace zandrel
