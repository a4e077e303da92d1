/*
 * Reads the text form of a replay from top to bottom in one pass, throwing ReplayError at the
 * first thing it cannot accept. LineSource supplies checked lines and the line number for
 * messages, HeaderParser takes the lines up to the first empty one, and ReadReplay goes on with
 * the checkpoints, the input line and the key and tick tokens up to the end line. The parts share
 * one LineSource, so they must run in file order. Limits are tested before data is stored.
 */
#include <fstream>
#include <set>
#include <streambuf>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/high_score_ranks.h"
#include "replay_file.h"
#include "replay_text.h"

namespace zandrel {

namespace {

// The file's lines, one at a time, each checked before it is kept: never longer than the limit,
// never anything but printable ASCII (a CR before the LF is allowed).
class LineSource {
 public:
  explicit LineSource(std::streambuf& buffer) : buffer(buffer) {}

  // False at the end of the file.
  bool Next(std::string& line) {
    line.clear();
    int c = buffer.sbumpc();
    // False means that not one byte was left. An empty line still returns true, and a last line
    // without an LF is returned as it is.
    if (c == std::char_traits<char>::eof()) return false;
    ++number;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = buffer.sbumpc()) {
      // The CR is skipped by going on to the LF, which ends the loop; a CR anywhere else falls to
      // the next check and is refused.
      if (c == '\r' && buffer.sgetc() == '\n') continue;
      if (c < 0x20 || c > 0x7e) Fail("holds a byte that is not text");
      // Tested before the byte is added: 1024 bytes pass, the 1025th is refused without being
      // stored.
      if (line.size() == kMaxReplayLine) Fail("is longer than 1024 bytes");
      line += static_cast<char>(c);
    }
    return true;
  }

  [[noreturn]] void Fail(std::string_view what) const {
    throw ReplayError("line " + std::to_string(number) + " " + std::string(what));
  }
  std::string NextOrTruncated() {
    std::string line;
    if (!Next(line)) throw ReplayError("the file is cut short: it ends before its end line");
    return line;
  }

 private:
  std::streambuf& buffer;
  int number = 0;
};

// The words are views into text, so they last just as long as the line behind them. Runs of blanks
// give no empty words: "a", two blanks and "b" yield two words, which is why a caller may look at
// a word's first character untested.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    if (blank != 0) words.push_back(text.substr(0, blank));
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
  return words;
}

// Reads the header's values into a replay, refusing what no recorder writes.
class HeaderParser {
 public:
  HeaderParser(LineSource& lines, Replay& replay) : lines(lines), replay(replay) {}

  void Read() {
    std::string line = lines.NextOrTruncated();
    const auto [firstKey, format] = Split(line);
    if (firstKey != "format")
      throw ReplayError("not a replay file: it does not begin with a format line");
    if (format != std::to_string(kReplayFormat)) {
      throw ReplayError("replay format " + EscapeForTerminal(format) +
                        " is not known here (this program reads format 1)");
    }
    // An empty line ends the header. Key and value are views into line, so whatever is kept must
    // be copied before the next read replaces it.
    while (!(line = lines.NextOrTruncated()).empty()) {
      const auto [key, value] = Split(line);
      if (!seen.insert(std::string(key)).second)
        lines.Fail("repeats the header key " + std::string(key));
      Apply(key, value);
    }
    for (const char* key :
         {"program", "random", "board", "levels", "level", "score", "ticks", "ended", "input"}) {
      if (!seen.contains(key)) throw ReplayError(std::string("the header has no ") + key + " line");
    }
    if (seen.contains("name") != seen.contains("rank")) {
      throw ReplayError("the header has a name without a rank or a rank without a name");
    }
    // Checked after the loop because the level and levels lines may come in either order. A replay
    // at level 3 may hold at most three hashes.
    if (static_cast<int>(replay.levels.size()) > std::min(replay.level, kMaxReplayLevels)) {
      throw ReplayError("the header names more levels than the game reached");
    }
  }

 private:
  static std::pair<std::string_view, std::string_view> Split(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {line, {}};
    return {line.substr(0, blank), line.substr(blank + 1)};
  }

  std::int64_t Count(std::string_view value, std::int64_t max, std::string_view what) {
    const auto count = ParseCount(value, max);
    if (!count) lines.Fail("holds no " + std::string(what) + " from 0 to " + std::to_string(max));
    return *count;
  }

  std::string Text(std::string_view value) {
    auto raw = UnescapeValue(value);
    if (!raw) lines.Fail("holds a broken \\ escape");
    return *raw;
  }

  void Apply(std::string_view key, std::string_view value);
  void ReadRandom(std::string_view value);
  void ReadBoard(std::string_view value);
  void ReadLevels(std::string_view value);

  LineSource& lines;
  Replay& replay;
  std::set<std::string> seen;
};

void HeaderParser::Apply(std::string_view key, std::string_view value) {
  if (key == "program") {
    replay.program = Text(value);
  } else if (key == "random") {
    ReadRandom(value);
  } else if (key == "board") {
    ReadBoard(value);
  } else if (key == "levels") {
    ReadLevels(value);
  } else if (key == "level") {
    // One past kLastLevel is allowed, since that is where a cleared game stands.
    replay.level = static_cast<int>(Count(value, kLastLevel + 1, "level"));
    if (replay.level < kFirstLevel) lines.Fail("holds level 0");
  } else if (key == "score") {
    replay.score = static_cast<std::int32_t>(Count(value, INT32_MAX, "score"));
  } else if (key == "ticks") {
    replay.ticks = static_cast<int>(Count(value, kMaxReplayTicks, "number of ticks"));
  } else if (key == "ended") {
    const auto end = EndFromName(value);
    if (!end) lines.Fail("names an end that is not known");
    replay.ended = *end;
  } else if (key == "input") {
    const auto hash = ParseHexWord(value);
    if (!hash) lines.Fail("holds no hash of sixteen hex digits");
    replay.inputHash = *hash;
  } else if (key == "name") {
    replay.name = Text(value);
  } else if (key == "rank") {
    replay.rank = static_cast<int>(Count(value, kHighScoreRanks, "rank"));
    if (replay.rank < 1) lines.Fail("holds rank 0");
  } else {
    if (static_cast<int>(replay.extraHeader.size()) == kMaxReplayExtraHeader) {
      lines.Fail("is one header line too many");
    }
    replay.extraHeader.emplace_back(std::string(key), Text(value));
  }
}

void HeaderParser::ReadRandom(std::string_view value) {
  const auto words = Words(value);
  if (words.size() != replay.random.size()) lines.Fail("holds no random state of four words");
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto word = ParseHexWord(words[i]);
    if (!word) lines.Fail("holds no random state of four words");
    replay.random[i] = *word;
  }
  if (replay.random == SeededRandom::State{}) lines.Fail("holds a random state of zeros");
}

void HeaderParser::ReadBoard(std::string_view value) {
  // One character stands for one cell, so a matching length keeps i inside the board array.
  if (value.size() != replay.board.size()) lines.Fail("holds no board of 616 cells");
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto cell = CellFromCode(value[i]);
    if (!cell) lines.Fail("holds a cell code that is not known");
    replay.board[i] = *cell;
  }
}

void HeaderParser::ReadLevels(std::string_view value) {
  const auto words = Words(value);
  // Fifty hashes with their blanks and the key take 50 * 16 + 49 + 7 = 856 bytes, so a full list
  // fits within the line limit.
  if (words.size() > kMaxReplayLevels) lines.Fail("names more than 50 levels");
  for (const std::string_view word : words) {
    const auto hash = ParseHexWord(word);
    if (!hash) lines.Fail("holds a level hash that is not sixteen hex digits");
    replay.levels.push_back(*hash);
  }
}

Checkpoint ParseCheckpoint(LineSource& lines, std::string_view line) {
  const auto words = Words(line);
  Checkpoint c;
  // Six words are needed, the first being the checkpoint word that the caller has matched. Each
  // field repeats the size test so that no missing word is indexed, and all failures share one
  // message.
  const auto level = words.size() == 6 ? ParseCount(words[1], kLastLevel + 1) : std::nullopt;
  const auto tick = words.size() == 6 ? ParseCount(words[2], kMaxReplayTicks) : std::nullopt;
  const auto score = words.size() == 6 ? ParseCount(words[3], INT32_MAX) : std::nullopt;
  const auto power = words.size() == 6 ? ParseCount(words[4], 100) : std::nullopt;
  const auto hash = words.size() == 6 ? ParseHexWord(words[5]) : std::nullopt;
  if (!level || !tick || !score || !power || !hash) {
    lines.Fail("is no checkpoint: level, tick, score, power and state hash");
  }
  c.level = static_cast<int>(*level);
  c.tick = static_cast<int>(*tick);
  c.score = static_cast<std::int32_t>(*score);
  c.power = static_cast<std::int32_t>(*power);
  c.stateHash = *hash;
  return c;
}

// Adds one line of the input; counts ticks and keys against their limits as it goes.
void ParseInputLine(LineSource& lines, std::string_view line, Replay& replay, int& ticks) {
  for (const std::string_view token : Words(line)) {
    // A token that begins with a digit is a run of ticks: 3 adds three markers.
    if (token[0] >= '0' && token[0] <= '9') {
      const auto count = ParseCount(token, kMaxReplayTicks);
      if (!count || *count == 0) lines.Fail("holds a run of ticks that is not 1 … 864000");
      // The total was at most 864000 before and grows by at most as much, so the int cannot
      // overflow; the limit is tested before the markers take memory.
      ticks += static_cast<int>(*count);
      if (ticks > kMaxReplayTicks) lines.Fail("takes the game past 864000 ticks");
      replay.input.insert(replay.input.end(), static_cast<std::size_t>(*count), kTickMark);
      continue;
    }
    // Other tokens are strings of keys, each a letter or a # with a decimal code: #65#66 gives 65
    // and then 66.
    for (std::size_t i = 0; i < token.size(); ++i) {
      int key = KeyFromLetter(token[i]);
      if (token[i] == '#') {
        std::size_t end = i + 1;
        while (end < token.size() && token[end] >= '0' && token[end] <= '9') ++end;
        const auto code = ParseCount(token.substr(i + 1, end - i - 1), 65535);
        key = code ? static_cast<int>(*code) : 0;
        // Leaves i on the last digit; the loop's own step then moves to the next key.
        i = end - 1;
      }
      // Code 0 must not get through: in the stream it would be a tick marker that the tick total
      // does not know of.
      if (key == 0) lines.Fail("holds a key that is not known");
      // The input holds ticks and keys together, so its size less the ticks is the number of keys.
      if (replay.input.size() - static_cast<std::size_t>(ticks) >= kMaxReplayKeys) {
        lines.Fail("holds more keys than a game of 864000 ticks could");
      }
      replay.input.push_back(static_cast<std::uint16_t>(key));
    }
  }
}

std::ifstream OpenReplayFile(const std::filesystem::path& path) {
  std::error_code error;
  // Some systems let a directory open as a stream and fail on reading, so it is ruled out first;
  // an error here counts as no directory and leaves the open to report it.
  if (std::filesystem::is_directory(path, error)) throw ReplayError("it is a directory");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ReplayError("it cannot be opened");
  return in;
}

}  // namespace

Replay ReadReplay(std::istream& in) {
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr) throw ReplayError("nothing to read");
  LineSource lines(*buffer);
  Replay replay;
  HeaderParser(lines, replay).Read();

  std::string line;
  while ((line = lines.NextOrTruncated()).starts_with("checkpoint ")) {
    // Fifty level ends and the closing checkpoint from Finish make 51, so the 52nd is refused.
    if (replay.checkpoints.size() > static_cast<std::size_t>(kMaxReplayLevels)) {
      lines.Fail("is a checkpoint past the last level");
    }
    replay.checkpoints.push_back(ParseCheckpoint(lines, line));
  }
  if (line != "input") lines.Fail("is neither a checkpoint nor the input line");
  int ticks = 0;
  while ((line = lines.NextOrTruncated()) != "end") ParseInputLine(lines, line, replay, ticks);
  return replay;
}

Replay ReadReplayFile(const std::filesystem::path& path) {
  std::ifstream in = OpenReplayFile(path);
  return ReadReplay(in);
}

Replay ReadReplayHeaderFile(const std::filesystem::path& path) {
  std::ifstream in = OpenReplayFile(path);
  // The line source keeps a reference to the stream's buffer, so the stream must outlive it.
  LineSource lines(*in.rdbuf());
  Replay replay;
  HeaderParser(lines, replay).Read();
  return replay;
}

}  // namespace zandrel
