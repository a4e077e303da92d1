/*
 * Checks the text form of a replay and the hashes stored in it. Most tests take SampleReplay,
 * change it or its written text, read the result back with ReadText and compare field by field
 * with ExpectSame. Others pin exact output, such as the input line, known hash values and the
 * escaping of text shown on a terminal.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/keys.h"
#include "replay/replay_file.h"
#include "replay/replay_hash.h"
#include "replay/replay_text.h"

namespace zandrel {
namespace {

Replay SampleReplay() {
  Replay replay;
  replay.program = "zandrel 1.2";
  replay.random = {1, 0xfedcba9876543210ULL, 3, 4};
  // The first and last of the 616 cells are set, so a board written short or shifted by one shows
  // up.
  replay.board[0] = Cell{true, Picture::b25};
  replay.board[615] = Cell{false, Picture::b86};
  replay.levels = {0x0123456789abcdefULL, 42};
  replay.level = 3;
  replay.score = 1234;
  replay.ticks = 7;
  replay.ended = ReplayEnd::Restarted;
  replay.checkpoints = {{1, 3, 100, 95, 0xdeadbeefULL}, {2, 6, 1200, 100, 7}, {3, 7, 1234, 80, 9}};
  replay.input = {Key::Right, kTickMark, kTickMark, Key::Space, Key::Space,
                  kTickMark,  Key::F8,   kTickMark, 65535,      kTickMark,
                  kTickMark,  kTickMark, kTickMark, Key::P,     Key::P};
  // The hash is taken once the input is complete. The case without input clears the input but
  // keeps this value, which must still read back as it was written.
  replay.inputHash = HashInput(replay.input);
  return replay;
}

Replay ReadText(const std::string& text) {
  std::istringstream in(text);
  return ReadReplay(in);
}

void ExpectSame(const Replay& a, const Replay& b) {
  EXPECT_EQ(a.program, b.program);
  EXPECT_EQ(a.random, b.random);
  for (std::size_t i = 0; i < a.board.size(); ++i) {
    // ASSERT leaves this helper but not the calling test: the first differing cell is reported,
    // counted from 1, and the fields after the board are skipped.
    ASSERT_EQ(a.board[i].shown, b.board[i].shown) << "cell " << i + 1;
    ASSERT_EQ(a.board[i].picture, b.board[i].picture) << "cell " << i + 1;
  }
  EXPECT_EQ(a.levels, b.levels);
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.ticks, b.ticks);
  EXPECT_EQ(a.ended, b.ended);
  EXPECT_EQ(a.inputHash, b.inputHash);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.rank, b.rank);
  EXPECT_EQ(a.extraHeader, b.extraHeader);
  EXPECT_EQ(a.checkpoints, b.checkpoints);
  EXPECT_EQ(a.input, b.input);
}

// Replay files store these hashes, so a changed function would no longer agree with files already
// saved. A round trip alone would not notice, as both sides would change together.
TEST(ReplayHashTest, Fnv1a64MatchesItsPublishedVectors) {
  EXPECT_EQ(HashBytes(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(HashBytes("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(HashBytes("foobar"), 0x85944171f73967e8ULL);
}

TEST(ReplayHashTest, ALevelHashesAlikeWhateverItsLineEnds) {
  EXPECT_EQ(HashLevelLines({"title", "XOX"}), HashBytes("title\nXOX\n"));
  EXPECT_NE(HashLevelLines({"title", "XOX"}), HashLevelLines({"title", "XXO"}));
}

TEST(ReplayFileTest, WhatIsWrittenReadsBackTheSame) {
  struct Case {
    const char* what;
    void (*edit)(Replay&);
  };
  // A name that is empty is not the same as no name, so the empty one with rank 4 has to survive
  // the trip as a present value.
  const Case cases[] = {
      {"a game left by a new start", [](Replay&) {}},
      {"a plain name",
       [](Replay& r) {
         r.name = "Anna";
         r.rank = 1;
       }},
      {"a name with control characters, a backslash, UTF-8 and a last blank",
       [](Replay& r) {
         r.name = std::string("A\tb\\c\x1b[2J\xc3\xa5 \n ");
         r.rank = 9;
       }},
      {"an empty name",
       [](Replay& r) {
         r.name = "";
         r.rank = 4;
       }},
      {"no level file read yet", [](Replay& r) { r.levels.clear(); }},
      {"no input at all",
       [](Replay& r) {
         r.input.clear();
         r.ticks = 0;
       }},
      {"keys a later version knows",
       [](Replay& r) {
         r.extraHeader = {{"pack", "my \x01 levels"}};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Replay replay = SampleReplay();
    c.edit(replay);
    const std::string text = WriteReplay(replay);
    ExpectSame(ReadText(text), replay);
    for (const char byte : text) {
      // Bytes past ASCII fail whether char is signed or not: they are either negative, below 0x20,
      // or above 0x7e.
      ASSERT_TRUE(byte == '\n' || (byte >= 0x20 && byte <= 0x7e)) << "byte " << int(byte);
    }
  }
}

TEST(ReplayFileTest, TheInputIsWrittenCompactly) {
  const std::string text = WriteReplay(SampleReplay());
  // Tick marks in a row become a count and known keys become letters, while other codes are
  // written as # and the number: Right, two ticks, Space twice, one tick and F8 give "R 2 FF 1
  // #119".
  EXPECT_NE(text.find("\ninput\nR 2 FF 1 #119 1 #65535 4 PP\nend\n"), std::string::npos) << text;
}

TEST(ReplayFileTest, HeaderKeysThisVersionDoesNotKnowAreIgnored) {
  std::string text = WriteReplay(SampleReplay());
  // The blank in "level " makes the search skip the "levels" line. The line "x" has no value but
  // still counts as a second extra key.
  text.insert(text.find("level "), "colour blue\nx\n");
  const Replay replay = ReadText(text);
  EXPECT_EQ(replay.score, 1234);
  ASSERT_EQ(replay.extraHeader.size(), 2u);
  EXPECT_EQ(replay.extraHeader[0].first, "colour");
  EXPECT_EQ(replay.extraHeader[0].second, "blue");
}

TEST(ReplayFileTest, AFileSavedWithCrLfReadsTheSame) {
  std::string text;
  for (const char c : WriteReplay(SampleReplay()))
    text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  ExpectSame(ReadText(text), SampleReplay());
}

TEST(ReplayTextTest, TerminalTextHasNoControlCharacters) {
  // Only the escape byte itself is rewritten; the "[31m" after it stays, as plain characters that
  // no longer start a colour change.
  EXPECT_EQ(EscapeForTerminal("Bo\x1b[31m\n\x7f\xc3"), "Bo\\x1b[31m\\x0a\\x7f\\xc3");
  EXPECT_EQ(EscapeForTerminal("plain name"), "plain name");
}

}  // namespace
}  // namespace zandrel
