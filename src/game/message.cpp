/*
 * Builds the English text of a message from a fixed pattern and its varying parts. EnglishText
 * works from the innermost cause outwards, and FillIn puts each finished text into the pattern of
 * the message that follows it. MessageError does this once, when it is constructed, and keeps the
 * Message beside the text.
 */
#include "message.h"

#include <array>
#include <utility>

namespace zandrel {
namespace {

// In the order of MessageId.
constexpr std::array<std::string_view, 23> kPatterns = {
    "File error. Run setup-file again",
    "'%1' is not a valid integer value",
    "Cannot open file %1",
    "Cannot create file %1",
    "Cannot write file %1",
    "I/O error %1",
    "File access denied",
    "Disk full",
    "highscr.qwe is not a high-score table: line %1 is longer than %2 characters",
    "highscr.qwe could not be read when the game started, so it was not replaced",
    "%1. Your score is kept in %2.",
    "%1. Your score was not kept; highscr.qwe is unchanged.",
    "Stream read error",
    "Not a valid Sound Library File",
    "Out of memory",
    // The two "GemMem" texts are the library format's own messages, typo included; keep them.
    "TDGCSounds: GemMem Failed for FSounds",
    "TDGCSounds: GemMem Failed for Sound.Data",
    "A library must be assigned to SoundLibrary",
    "Failed to allocate memory for Sound Buffers",
    "Failed to Create DirectSound",
    "CreateSoundBuffer Failed",
    "SetPan Failed",
    "SetVolume Failed",
};
// This catches a missing or extra pattern, but not two in the wrong order.
static_assert(kPatterns.size() == static_cast<std::size_t>(MessageId::SetVolumeFailed) + 1);

}  // namespace

Message Following(const Message& cause, MessageId id, std::vector<std::string> args) {
  // The cause is copied to the heap, so the new message does not depend on the caller's object.
  return {id, std::move(args), std::make_shared<const Message>(cause)};
}

std::string_view EnglishPattern(MessageId id) {
  return kPatterns.at(static_cast<std::size_t>(id));
}

std::string FillIn(std::string_view pattern, const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                        pattern[i + 1] <= '9';
    // A marker is one digit, so "%12" is %1 followed by a 2. A marker without a part is copied as
    // it stands.
    const std::size_t part = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
    if (marker && part < parts.size()) {
      text += parts[part];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string EnglishText(const Message& message) {
  std::vector<std::string> parts;
  // The cause goes in first and so becomes %1: DiskFull followed by ScoreKept with "a.txt" gives
  // "Disk full. Your score is kept in a.txt."
  if (message.cause) parts.push_back(EnglishText(*message.cause));
  parts.insert(parts.end(), message.args.begin(), message.args.end());
  return FillIn(EnglishPattern(message.id), parts);
}

// The base class is initialised before message_, so the text is built before the message is moved
// from.
MessageError::MessageError(Message message)
    : std::runtime_error(EnglishText(message)), message_(std::move(message)) {}

MessageError::MessageError(MessageId id, std::vector<std::string> args)
    : MessageError(Message{id, std::move(args), nullptr}) {}

}  // namespace zandrel
