/*
 * Builds a replay's whole text in memory: header lines, a blank line, checkpoints, then the input
 * between the lines input and end. The program, the name and the extra values pass through
 * EscapeValue first, because HeaderLine adds a value as it is and a raw newline would split the
 * line.
 */
#include <string>

#include "replay_file.h"
#include "replay_text.h"

namespace zandrel {

namespace {

constexpr std::size_t kInputLineWidth = 72;

void HeaderLine(std::string& text, std::string_view key, std::string_view value) {
  text.append(key).append(" ").append(value).append("\n");
}

std::string JoinedHexWords(const auto& words) {
  std::string text;
  for (const std::uint64_t word : words) {
    if (!text.empty()) text += ' ';
    text += HexWord(word);
  }
  return text;
}

// Runs of ticks as a number, runs of keys as letters (#code for a key without one).
std::vector<std::string> InputTokens(const ReplayInput& input) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  // Each pass takes one run, so ticks and keys alternate: three ticks, Left, Left, one tick give
  // 3, LL, 1. Both branches consume at least one entry, so the loop ends.
  while (i < input.size()) {
    std::string token;
    if (input[i] == kTickMark) {
      int ticks = 0;
      for (; i < input.size() && input[i] == kTickMark; ++i) ++ticks;
      token = std::to_string(ticks);
    } else {
      for (; i < input.size() && input[i] != kTickMark; ++i) {
        const char letter = KeyLetter(input[i]);
        // A code's digits end at the next letter or '#', so keys can follow each other without a
        // separator.
        token += letter != 0 ? std::string(1, letter) : "#" + std::to_string(input[i]);
      }
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

void WriteInput(std::string& text, const ReplayInput& input) {
  text += "input\n";
  std::string line;
  for (const std::string& token : InputTokens(input)) {
    // The 1 is the blank between tokens: a line of 70 takes a token of 1 but not of 2. A token is
    // not split, so a long run of keys may exceed the width.
    if (!line.empty() && line.size() + 1 + token.size() > kInputLineWidth) {
      text.append(line).append("\n");
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += token;
  }
  if (!line.empty()) text.append(line).append("\n");
  text += "end\n";
}

}  // namespace

std::string WriteReplay(const Replay& replay) {
  std::string text;
  HeaderLine(text, "format", std::to_string(kReplayFormat));
  HeaderLine(text, "program", EscapeValue(replay.program));
  HeaderLine(text, "random", JoinedHexWords(replay.random));
  std::string board;
  for (const Cell& cell : replay.board) board += CellCode(cell);
  HeaderLine(text, "board", board);
  HeaderLine(text, "levels", JoinedHexWords(replay.levels));
  HeaderLine(text, "level", std::to_string(replay.level));
  HeaderLine(text, "score", std::to_string(replay.score));
  HeaderLine(text, "ticks", std::to_string(replay.ticks));
  HeaderLine(text, "ended", EndName(replay.ended));
  // This header line holds the hash; the bare input line from WriteInput starts the input itself.
  HeaderLine(text, "input", HexWord(replay.inputHash));
  if (replay.name) {
    HeaderLine(text, "name", EscapeValue(*replay.name));
    HeaderLine(text, "rank", std::to_string(replay.rank));
  }
  // Keys go in unescaped, so they must hold no blank or newline.
  for (const auto& [key, value] : replay.extraHeader) HeaderLine(text, key, EscapeValue(value));
  text += "\n";
  for (const Checkpoint& c : replay.checkpoints) {
    text += "checkpoint " + std::to_string(c.level) + " " + std::to_string(c.tick) + " " +
            std::to_string(c.score) + " " + std::to_string(c.power) + " " + HexWord(c.stateHash) +
            "\n";
  }
  WriteInput(text, replay.input);
  return text;
}

}  // namespace zandrel
