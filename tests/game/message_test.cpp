/*
 * Checks that a Message, made of an id and the parts for its text, reads as the expected English,
 * both through EnglishText and through what() of a MessageError. One table covers the ids in enum
 * order; a second covers FillIn, which puts parts in place of numbered markers. Messages built by
 * Following have a cause, whose text comes first as a sentence of its own.
 */
#include "game/message.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace zandrel {
namespace {

// Used three times in the table: as a case of its own and as the cause of ScoreKept and
// ScoreNotKept.
const Message kDiskFull{MessageId::DiskFull, {}, nullptr};

struct EnglishCase {
  Message message;
  std::string english;
};

// One case for every message, in the order of MessageId.
std::vector<EnglishCase> EveryMessage() {
  using enum MessageId;
  const Message notReplaced{NotReplaced, {}, nullptr};
  return {
      {{FileError, {}, nullptr}, "File error. Run setup-file again"},
      {{NotAnInteger, {"x1"}, nullptr}, "'x1' is not a valid integer value"},
      {{CannotOpenFile, {"highscr.qwe"}, nullptr}, "Cannot open file highscr.qwe"},
      {{CannotCreateFile, {"out.sdl"}, nullptr}, "Cannot create file out.sdl"},
      {{CannotWriteFile, {"out.sdl"}, nullptr}, "Cannot write file out.sdl"},
      {{IoError, {"5"}, nullptr}, "I/O error 5"},
      {{FileAccessDenied, {}, nullptr}, "File access denied"},
      {kDiskFull, "Disk full"},
      {{NotAHighScoreTable, {"3", "4096"}, nullptr},
       "highscr.qwe is not a high-score table: line 3 is longer than 4096 characters"},
      {notReplaced, "highscr.qwe could not be read when the game started, so it was not replaced"},
      {Following(kDiskFull, ScoreKept, {"highscr.1.$$$"}),
       "Disk full. Your score is kept in highscr.1.$$$."},
      {Following(kDiskFull, ScoreNotKept),
       "Disk full. Your score was not kept; highscr.qwe is unchanged."},
      {{StreamReadError, {}, nullptr}, "Stream read error"},
      {{NotASoundLibrary, {}, nullptr}, "Not a valid Sound Library File"},
      {{OutOfMemory, {}, nullptr}, "Out of memory"},
      {{NoSoundsInLibrary, {}, nullptr}, "TDGCSounds: GemMem Failed for FSounds"},
      {{EmptySound, {}, nullptr}, "TDGCSounds: GemMem Failed for Sound.Data"},
      {{NoLibraryAssigned, {}, nullptr}, "A library must be assigned to SoundLibrary"},
      {{NoMemoryForBuffers, {}, nullptr}, "Failed to allocate memory for Sound Buffers"},
      {{NoSoundDevice, {}, nullptr}, "Failed to Create DirectSound"},
      {{CreateBufferFailed, {}, nullptr}, "CreateSoundBuffer Failed"},
      {{SetPanFailed, {}, nullptr}, "SetPan Failed"},
      {{SetVolumeFailed, {}, nullptr}, "SetVolume Failed"},
  };
}

TEST(Message, EveryMessageReadsInEnglishWordForWord) {
  const std::vector<EnglishCase> cases = EveryMessage();
  // SetVolumeFailed has to stay the last id for this count to cover the enum; a message added
  // behind it needs its own case and its name here.
  ASSERT_EQ(cases.size(), static_cast<std::size_t>(MessageId::SetVolumeFailed) + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const EnglishCase& c = cases[i];
    SCOPED_TRACE(c.english);
    // A message made by Following has the new id, such as ScoreKept at index 10, not the id of its
    // cause.
    EXPECT_EQ(c.message.id, static_cast<MessageId>(i)) << "the cases follow MessageId";
    EXPECT_EQ(EnglishText(c.message), c.english);
    const MessageError error(c.message);
    EXPECT_EQ(std::string(error.what()), c.english);
    EXPECT_EQ(error.message().id, c.message.id);
  }
}

TEST(FillIn, TakesThePartsAsTheyStand) {
  struct Case {
    const char* pattern;
    std::vector<std::string> parts;
    std::string filled;
  };
  // Markers are filled from the pattern alone. Replacing %1 and then %2 in the result would make
  // "b then b" of the fourth case. A part without a marker is ignored, an empty part just removes
  // its marker, and a percent sign without a number stays.
  const Case cases[] = {
      {"no marker", {"x"}, "no marker"},
      {"%1 and %2", {"a", "b"}, "a and b"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1 then %2", {"%2", "b"}, "%2 then b"},  // a part's own marker stays
      {"a marker without a part stays: %3", {"a"}, "a marker without a part stays: %3"},
      {"100% and %", {}, "100% and %"},
      {"'%1'", {""}, "''"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillIn(c.pattern, c.parts), c.filled) << c.pattern;
}

}  // namespace
}  // namespace zandrel
