#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/high_score_ranks.h"

namespace zandrel {

// The nine ranked results, best first, and the nine display rows of the list that shows them.
// The rows are the list's texts: they are swapped with their entries and written to the file.
struct HighScoreTable {
  struct Entry {
    std::int32_t level = 0;
    std::int32_t score = 0;
  };
  std::array<Entry, kHighScoreRanks> entries{};  // entries[0] is rank 1
  std::array<std::string, kHighScoreRanks> rows = InitialRows();
  // highscr.qwe is there but could not be read or parsed: saving must not replace the table it
  // holds.
  bool fileUnreadable = false;
  // Where a save of this table last left it because it could not replace highscr.qwe. A later
  // save may replace that file, since the table still holds everything it held; a temporary file
  // this table did not write is never written over.
  struct KeptFile {
    std::filesystem::path directory;
    std::string name;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
  };
  std::optional<KeptFile> kept;

  // The dot pyramid the list shows before any file is read.
  static std::array<std::string, kHighScoreRanks> InitialRows();
};

// Reads highscr.qwe from the directory; only its first 27 lines are read, and a line longer
// than 4096 characters makes the file unparseable. A missing file gives nine entries (1, 0) and
// leaves the rows as they are. A file that is there but cannot be opened, is not a regular file,
// or cannot be read or parsed gives the same defaults with the initial rows, marks the table
// fileUnreadable and throws MessageError ("Cannot open file highscr.qwe", the system's read
// error text, or the line that is too long). A bad number line throws MessageError("'…' is
// not a valid integer value") after the lines before it have been stored, and marks the table
// fileUnreadable too.
void LoadHighScores(HighScoreTable& table, const std::filesystem::path& directory);

// Writes highscr.qwe through a temporary file so that the old file survives any failure. The
// temporary is highscr.$$$, or highscr.1.$$$, highscr.2.$$$ … when something stands under that
// name already. Throws MessageError with the system's I/O error text followed by whether
// and where the score was kept. When the table is fileUnreadable, or the final rename fails, the
// new table stays complete in the temporary file, and the error names it.
void SaveHighScores(HighScoreTable& table, const std::filesystem::path& directory);

// The display row of a result: level, padded score, " Points  ", name. The pad is chosen by the
// score's value, so a score text that is not an integer throws like a bad file line.
std::string FormatHighScoreRow(std::int32_t level, std::string_view scoreText,
                               std::string_view name);

// A result enters the table when it beats rank 9: a higher level, or the same level and more
// points.
bool Qualifies(const HighScoreTable& table, std::int32_t level, std::int32_t score);

// One bottom-up pass that lifts rank 9 to its place; entries and rows move together.
void OrderHighScores(HighScoreTable& table);

// The walking highlight of the rank labels: given the rank shown white (1 … 9, or 0 for none),
// the rank to show white next.
int CycleHighlight(int whiteRank);

// Whether a character may be typed into the name box: no control characters, which would break
// the line structure of the file.
bool AcceptableNameCharacter(char32_t c);

}  // namespace zandrel
