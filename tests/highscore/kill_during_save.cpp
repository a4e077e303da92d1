// Kills a save of the high-score table at many moments and checks that highscr.qwe is always the
// old or the new table, whole. usage: kill_during_save RUNS
//
// Each run starts from the old table on disk, forks a process that saves the new one, and kills it
// with SIGKILL after a delay that walks from 0 to one and a half times the length of a save, so
// the kills fall before, inside and after every step of it. The directory lies below the current
// one, not in /tmp, so that the saves meet a real file system with real syncs.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "highscore/high_score_table.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

zandrel::HighScoreTable Table(int level, const std::string& name) {
  zandrel::HighScoreTable table;
  for (int e = 0; e < zandrel::kHighScoreRanks; ++e) {
    table.entries[e] = {level, 1000 * (zandrel::kHighScoreRanks - e)};
    table.rows[e] = zandrel::FormatHighScoreRow(level, std::to_string(table.entries[e].score),
                                                name + std::to_string(e + 1));
  }
  return table;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The file the old table and the new one make, and how long one save of the new one takes.
struct Reference {
  std::string oldText;
  std::string newText;
  Clock::duration saveTime{};
};

Reference Measure(const fs::path& dir, zandrel::HighScoreTable oldTable,
                  zandrel::HighScoreTable newTable) {
  Reference reference;
  zandrel::SaveHighScores(oldTable, dir);
  reference.oldText = ReadFile(dir / "highscr.qwe");
  const int saves = 5;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < saves; ++i) zandrel::SaveHighScores(newTable, dir);
  reference.saveTime = (Clock::now() - start) / saves;
  reference.newText = ReadFile(dir / "highscr.qwe");
  return reference;
}

// One save of the new table over the old one, killed after the delay. Gives what the file holds.
std::string KilledSave(const fs::path& dir, zandrel::HighScoreTable oldTable,
                       zandrel::HighScoreTable newTable, Clock::duration delay) {
  // A killed save leaves its temporary file behind, and later saves step round it to the next
  // free name; each run starts from the old table alone.
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() == ".$$$") fs::remove(entry.path());
  }
  zandrel::SaveHighScores(oldTable, dir);
  int ready[2];
  if (pipe(ready) != 0) std::exit(2);
  const pid_t child = fork();
  if (child < 0) std::exit(2);
  if (child == 0) {
    close(ready[0]);
    const char go = 1;
    if (write(ready[1], &go, 1) != 1) _exit(2);
    zandrel::SaveHighScores(newTable, dir);
    _exit(0);
  }
  close(ready[1]);
  char go = 0;
  if (read(ready[0], &go, 1) != 1) std::exit(2);
  close(ready[0]);
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return ReadFile(dir / "highscr.qwe");
}

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
  if (runs < 1) {
    std::fprintf(stderr, "usage: kill_during_save RUNS\n");
    return 2;
  }
  std::string pattern = "kill-during-save-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) return 2;
  const fs::path dir = fs::absolute(pattern);
  const zandrel::HighScoreTable oldTable = Table(7, "old ");
  const zandrel::HighScoreTable newTable = Table(12, "new ");
  const Reference reference = Measure(dir, oldTable, newTable);

  const int steps = 30;
  int oldCount = 0;
  int newCount = 0;
  int lost = 0;
  for (int run = 0; run < runs; ++run) {
    const Clock::duration delay = reference.saveTime * 3 * (run % steps) / (2 * (steps - 1));
    const std::string found = KilledSave(dir, oldTable, newTable, delay);
    if (found == reference.oldText) {
      ++oldCount;
    } else if (found == reference.newText) {
      ++newCount;
    } else {
      ++lost;
      std::fprintf(stderr, "run %d: highscr.qwe holds %zu bytes that are neither table\n", run,
                   found.size());
    }
  }
  fs::remove_all(dir);
  std::printf(
      "kill during save: runs %d, old table %d, new table %d, lost %d (a save takes %lld us)\n",
      runs, oldCount, newCount, lost,
      static_cast<long long>(
          std::chrono::duration_cast<std::chrono::microseconds>(reference.saveTime).count()));
  return lost == 0 ? 0 : 1;
}
