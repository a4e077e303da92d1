// Feeds arbitrary bytes to the high-score reader as highscr.qwe. Whatever loads must survive a
// save and a second load unchanged.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "highscore/high_score_table.h"

namespace {

namespace fs = std::filesystem;

// One scratch directory for the whole run, removed at exit.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = (fs::temp_directory_path() / "zandrel-fuzz-hs-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

bool SameTable(const zandrel::HighScoreTable& a, const zandrel::HighScoreTable& b) {
  for (int e = 0; e < zandrel::kHighScoreRanks; ++e) {
    if (a.entries[e].level != b.entries[e].level || a.entries[e].score != b.entries[e].score) {
      return false;
    }
  }
  return a.rows == b.rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchDirectory scratch;
  const fs::path& dir = scratch.path();
  std::ofstream(dir / "highscr.qwe", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  zandrel::HighScoreTable loaded;
  try {
    zandrel::LoadHighScores(loaded, dir);
  } catch (const std::runtime_error&) {
    return 0;  // not a readable table: the window reports it
  }
  zandrel::SaveHighScores(loaded, dir);
  zandrel::HighScoreTable reloaded;
  zandrel::LoadHighScores(reloaded, dir);
  if (!SameTable(loaded, reloaded)) {
    std::fprintf(stderr, "high-score table changed across save and load\n");
    abort();
  }
  return 0;
}
