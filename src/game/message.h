#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// Every message the game's files and its sound can raise for the player to read.
enum class MessageId {
  FileError,
  NotAnInteger,
  CannotOpenFile,
  CannotCreateFile,
  CannotWriteFile,
  IoError,
  FileAccessDenied,
  DiskFull,
  NotAHighScoreTable,
  NotReplaced,
  ScoreKept,
  ScoreNotKept,
  StreamReadError,
  NotASoundLibrary,
  OutOfMemory,
  NoSoundsInLibrary,
  EmptySound,
  NoLibraryAssigned,
  NoMemoryForBuffers,
  NoSoundDevice,
  CreateBufferFailed,
  SetPanFailed,
  SetVolumeFailed,
};

// A message and the parts of it that vary (a file name, a number, the text of a bad line). A
// message that follows another one (the score kept after a failed save) holds that one as its
// cause; the cause's text is then %1 of the pattern and the arguments follow from %2.
struct Message {
  MessageId id;
  std::vector<std::string> args;
  std::shared_ptr<const Message> cause;
};

Message Following(const Message& cause, MessageId id, std::vector<std::string> args = {});

// The message's pattern in English, with %1, %2 … where its parts go.
std::string_view EnglishPattern(MessageId id);
// The pattern with each %N replaced by parts[N-1]; the parts are taken as they stand, so a part
// that holds a "%2" of its own is not read as a marker.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& parts);
// The whole message in English.
std::string EnglishText(const Message& message);

// An error the player is shown; what() is the message in English.
class MessageError : public std::runtime_error {
 public:
  explicit MessageError(Message message);
  MessageError(MessageId id, std::vector<std::string> args = {});
  const Message& message() const { return message_; }

 private:
  Message message_;
};

}  // namespace zandrel
