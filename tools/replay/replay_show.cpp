/*
 * Prints a replay for a reader: first the header as one keyword per line, then a table of its
 * checkpoints. Text taken from the replay is escaped on the way out, while numbers and hashes are
 * formatted here. The table turns running tick totals into the length of each level.
 */
#include "replay_show.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace zandrel {

namespace {

constexpr int kTicksPerSecond = 10;

// Drops the odd tenths and leaves hours unpadded: 36615 ticks are 3661 seconds, shown as 1:01:01.
// The fill character stays set on the stream, but the width must be given again for each number.
std::string PlayTime(int ticks) {
  const int seconds = ticks / kTicksPerSecond;
  std::ostringstream text;
  text << seconds / 3600 << ':' << std::setw(2) << std::setfill('0') << seconds / 60 % 60 << ':'
       << std::setw(2) << seconds % 60;
  return text.str();
}

void PrintHeader(std::ostream& out, const Replay& replay) {
  const auto shownCells =
      std::ranges::count_if(replay.board, [](const Cell& cell) { return cell.shown; });
  out << "format " << kReplayFormat << '\n'
      << "program " << EscapeForTerminal(replay.program) << '\n'
      << "random";
  for (const auto word : replay.random) out << ' ' << HexWord(word);
  out << '\n'
      << "board " << shownCells << " of " << kCellCount << " cells shown at the start\n"
      << "levels " << replay.levels.size() << " level files\n"
      << "level " << replay.level << '\n'
      << "score " << replay.score << '\n'
      << "ticks " << replay.ticks << " (" << PlayTime(replay.ticks) << " of play)\n"
      << "ended " << EndName(replay.ended) << '\n'
      << "input " << HexWord(replay.inputHash) << '\n';
  // The rank is printed only along with a name.
  if (replay.name) {
    out << "name " << EscapeForTerminal(*replay.name) << '\n' << "rank " << replay.rank << '\n';
  }
  for (const auto& [key, value] : replay.extraHeader) {
    out << EscapeForTerminal(key) << ' ' << EscapeForTerminal(value) << '\n';
  }
}

}  // namespace

void PrintReplay(std::ostream& out, const Replay& replay) {
  PrintHeader(out, replay);
  out << "\nlevel  ticks  score  power\n";
  int previousTick = 0;
  for (const Checkpoint& c : replay.checkpoints) {
    // Checkpoint ticks count from the start of the replay, so the previous one is subtracted:
    // checkpoints at 400 and 1000 print 400 and 600.
    out << std::setw(5) << c.level << std::setw(7) << c.tick - previousTick << std::setw(7)
        << c.score << std::setw(7) << c.power << '\n';
    previousTick = c.tick;
  }
}

}  // namespace zandrel
