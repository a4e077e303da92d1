/*
 * Gives ReadReplay damaged, foreign and endless text and expects a ReplayError whose message names
 * the reason. The first test makes its cases from ValidText, mostly by a single replacement, and
 * reads them through ReadError, which turns the exception into a string. The second test reads
 * from a stream buffer that makes its text on demand, to show that the reader's limits stop it
 * without an end of file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <streambuf>
#include <string>

#include "game/keys.h"
#include "replay/replay_file.h"
#include "replay/replay_hash.h"

namespace zandrel {
namespace {

// The cases search for exact pieces of this text, so a changed value here needs the same change
// there: levels 11 and 22, for example, are looked for as 16 hex digits ending in 0b and 16. The
// end is left at its default and is expected as "ended lost".
std::string ValidText() {
  Replay replay;
  replay.program = "zandrel 1.2";
  replay.random = {5, 6, 7, 8};
  replay.levels = {11, 22};
  replay.level = 2;
  replay.score = 60;
  replay.ticks = 3;
  replay.checkpoints = {{1, 2, 50, 100, 1}, {2, 3, 60, 100, 2}};
  replay.input = {Key::Left, kTickMark, kTickMark, Key::Space, kTickMark};
  replay.inputHash = HashInput(replay.input);
  return WriteReplay(replay);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  // Without this, a piece that is no longer in the sample would leave the text valid and the case
  // would test nothing.
  if (at == std::string::npos) throw std::logic_error("no " + from + " in the sample");
  return text.replace(at, from.size(), to);
}

// An empty result means the text was accepted. Exceptions other than ReplayError pass through and
// fail the test.
std::string ReadError(const std::string& text) {
  std::istringstream in(text);
  try {
    ReadReplay(in);
  } catch (const ReplayError& e) {
    return e.what();
  }
  return "";
}

TEST(ReplayReaderTest, RefusesWhatNoRecorderWrites) {
  const std::string valid = ValidText();
  std::string manyLevels = "levels";
  // One more than the limit of 50. The line comes to 6 + 51 * 17 = 873 bytes, below the 1024
  // allowed, so the count is what gets refused and not the length.
  for (int i = 0; i < 51; ++i) manyLevels += " 0000000000000001";
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  // Limits are tried one step past their edge: "L 864000 F 1" adds up to 864001 ticks. Cutting
  // four bytes from the end removes just the "end" line, so complete input without it still counts
  // as cut short. The NUL case gives its length of 8, as the string would otherwise stop before
  // the NUL.
  const Case cases[] = {
      {"an empty file", "", "cut short"},
      {"a file cut inside the header", valid.substr(0, valid.find("ticks")), "cut short"},
      {"a file cut inside the input", valid.substr(0, valid.size() - 4), "cut short"},
      {"a header line over 1 KiB",
       Replaced(valid, "program zandrel 1.2", "program " + std::string(1100, 'z')),
       "line 2 is longer than 1024 bytes"},
      {"more than 50 levels",
       Replaced(valid, "levels 000000000000000b 0000000000000016", manyLevels),
       "more than 50 levels"},
      {"more ticks than 24 hours in the header", Replaced(valid, "ticks 3", "ticks 864001"),
       "ticks"},
      {"more ticks than 24 hours in the input", Replaced(valid, "L 2 F 1", "L 864000 F 1"),
       "past 864000 ticks"},
      {"a NUL byte", Replaced(valid, "score 60", std::string("score 6\0", 8)), "not text"},
      {"bytes past ASCII", Replaced(valid, "zandrel 1.2", "zandrel \xff"), "not text"},
      {"another file altogether", "\x89PNG\r\n\x1a\n", "not text"},
      {"text that is no replay", "hello\nworld\n", "does not begin with a format line"},
      {"a later format", Replaced(valid, "format 1", "format 2"), "format 2 is not known"},
      {"a missing score", Replaced(valid, "score 60\n", ""), "no score line"},
      {"a key given twice", Replaced(valid, "score 60\n", "score 60\nscore 70\n"), "repeats"},
      {"a negative score", Replaced(valid, "score 60", "score -5"), "line 7"},
      {"an unknown end", Replaced(valid, "ended lost", "ended bored"), "end that is not known"},
      {"a short board", Replaced(valid, "board a", "board "), "616 cells"},
      {"a name without a rank", Replaced(valid, "\n\ncheckpoint", "\nname Al\n\ncheckpoint"),
       "name without a rank"},
      {"a broken escape", Replaced(valid, "zandrel 1.2", "zandrel\\q"), "escape"},
      {"more levels than reached", Replaced(valid, "level 2\n", "level 1\n"), "more levels than"},
      {"a short checkpoint", Replaced(valid, "checkpoint 1 2 50 100", "checkpoint 1 2 50"),
       "no checkpoint"},
      {"an unknown key letter", Replaced(valid, "L 2 F 1", "L 2 Z 1"), "key that is not known"},
      {"a run of no ticks", Replaced(valid, "L 2 F 1", "L 0 F 1"), "run of ticks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string error = ReadError(c.text);
    EXPECT_NE(error.find(c.reason), std::string::npos) << "error: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
  }
  // The unedited sample has to pass, or the refusals above could come from the sample itself.
  EXPECT_EQ(ReadError(valid), "");
}

// A stream that never ends: a start, then the pieces a function makes, numbered 1, 2, 3 …
class EndlessBuffer final : public std::streambuf {
 public:
  using Pieces = std::function<std::string(long)>;
  EndlessBuffer(std::string start, Pieces pieces)
      : piece(std::move(start)), pieces(std::move(pieces)) {
    // The read pointers point into the member string, so they have to be set again whenever it
    // changes.
    setg(piece.data(), piece.data(), piece.data() + piece.size());
  }

 protected:
  int_type underflow() override {
    // Called when the current piece is used up, and never reports an end. A piece must not be
    // empty, as its first character is returned.
    piece = pieces(++count);
    setg(piece.data(), piece.data(), piece.data() + piece.size());
    return traits_type::to_int_type(piece[0]);
  }

 private:
  std::string piece;
  Pieces pieces;
  long count = 0;
};

EndlessBuffer::Pieces Repeat(std::string piece) {
  // The piece is captured by value because the function outlives this call.
  return [piece](long) { return piece; };
}

// However long a hostile file goes on, the reader refuses it after a bounded stretch: it never
// waits for the end of the file to judge it.
TEST(ReplayReaderTest, EndlessInputIsRefusedWithinItsLimits) {
  const std::string valid = ValidText();
  const std::string header = valid.substr(0, valid.find("checkpoint"));
  struct Case {
    const char* what;
    std::string start;
    EndlessBuffer::Pieces pieces;
    const char* reason;
  };
  // Header names are numbered because a repeated key is refused for another reason, before the
  // line limit is reached. Ticks come 100000 at a time, so the ninth piece passes 864000.
  const Case cases[] = {
      {"one endless line", "format 1\nprogram ", Repeat("z"), "longer than 1024 bytes"},
      {"endless header lines", "format 1\n",
       [](long n) { return "colour" + std::to_string(n) + " blue\n"; }, "one header line too many"},
      {"endless checkpoints", header, Repeat("checkpoint 1 1 1 1 0000000000000001\n"),
       "past the last level"},
      {"endless ticks", header + "input\n", Repeat("100000\n"), "past 864000 ticks"},
      {"endless keys", header + "input\n", Repeat("FFFFFFFFFF\n"), "more keys than"},
      {"endless noise", "format 1\n", Repeat(std::string("\x01\x02", 2)), "not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EndlessBuffer buffer(c.start, c.pieces);
    std::istream in(&buffer);
    std::string error;
    try {
      // A limit that did not work would show as a test that hangs or runs out of memory, not as a
      // wrong message.
      ReadReplay(in);
    } catch (const ReplayError& e) {
      error = e.what();
    }
    EXPECT_NE(error.find(c.reason), std::string::npos) << "error: " << error;
  }
}

}  // namespace
}  // namespace zandrel
