#include "replay_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <regex>

#include "game/high_score_ranks.h"
#include "game/regular_file.h"
#include "replay_file.h"

namespace zandrel {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxNameCounter = 1000;

std::string Stamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
  return text;
}

std::string FileName(const std::string& stamp, std::int32_t score, int counter) {
  std::string name = stamp + "-" + std::to_string(score);
  if (counter > 1) name += "-" + std::to_string(counter);
  return name + ".rpl";
}

[[noreturn]] void Fail(const std::string& what) {
  throw ReplayError(what + ": " + std::strerror(errno));
}

// Removes a temporary file after a failure, keeping the failure's errno for the message.
[[noreturn]] void Abandon(int fd, const std::string& path, const std::string& what) {
  const int error = errno == 0 ? EIO : errno;
  if (fd >= 0) close(fd);
  unlink(path.c_str());
  errno = error;
  Fail(what);
}

// The whole text into a fresh temporary file of the directory, on the disk before it is named.
fs::path WriteTemporary(const fs::path& directory, const std::string& text) {
  std::string path = (directory / ".replay-XXXXXX").string();
  const int fd = mkstemp(path.data());
  if (fd < 0) Fail("cannot create a file in " + directory.string());
  // mkstemp makes the file for its owner alone; a replay is as readable as any file made here.
  const mode_t mask = umask(0);
  umask(mask);
  if (fchmod(fd, 0666 & ~mask) != 0) Abandon(fd, path, "cannot write " + path);
  if (!WriteAll(fd, text)) Abandon(fd, path, "cannot write " + path);
  if (fsync(fd) != 0) Abandon(fd, path, "cannot write " + path);
  if (close(fd) != 0) Abandon(-1, path, "cannot write " + path);
  return path;
}

}  // namespace

fs::path SaveReplay(const fs::path& directory, const Replay& replay, std::time_t when) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) throw ReplayError("cannot make " + directory.string() + ": " + error.message());
  const fs::path temporary = WriteTemporary(directory, WriteReplay(replay));
  const std::string stamp = Stamp(when);
  for (int counter = 1; counter <= kMaxNameCounter; ++counter) {
    const fs::path target = directory / FileName(stamp, replay.score, counter);
    // A hard link takes the name only when no file has it, and shows the file whole.
    if (link(temporary.c_str(), target.c_str()) == 0) {
      unlink(temporary.c_str());
      return target;
    }
    if (errno != EEXIST) {
      const int linkError = errno;
      unlink(temporary.c_str());
      errno = linkError;
      Fail("cannot name " + target.string());
    }
  }
  unlink(temporary.c_str());
  throw ReplayError("every name for this second's replay is taken in " + directory.string());
}

std::vector<StoredReplay> ListReplays(const fs::path& directory) {
  static const std::regex kName(R"((\d{4}-\d\d-\d\d-\d{6})-\d+(?:-(\d{1,4}))?\.rpl)");
  std::vector<StoredReplay> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(directory, error)) {
    std::smatch match;
    const std::string name = entry.path().filename().string();
    if (!std::regex_match(name, match, kName) || !entry.is_regular_file(error)) continue;
    StoredReplay stored{entry.path(), match[1], match[2].matched ? std::stoi(match[2]) : 1, {}};
    try {
      stored.header = ReadReplayHeaderFile(entry.path());
    } catch (const ReplayError&) {
      continue;
    }
    found.push_back(std::move(stored));
  }
  std::ranges::sort(found, [](const StoredReplay& a, const StoredReplay& b) {
    return std::tie(a.stamp, a.counter) > std::tie(b.stamp, b.counter);
  });
  return found;
}

std::vector<int> ClaimTableRows(const std::vector<StoredReplay>& replays, const TableRowOf& rowOf) {
  std::vector<int> claims(replays.size(), 0);
  std::vector<bool> claimed(kHighScoreRanks + 1, false);
  for (std::size_t i = 0; i < replays.size(); ++i) {
    const int rank = rowOf(replays[i].header);
    if (rank < 1 || rank > kHighScoreRanks || claimed[static_cast<std::size_t>(rank)]) continue;
    claimed[static_cast<std::size_t>(rank)] = true;
    claims[i] = rank;
  }
  return claims;
}

void PruneReplays(const fs::path& directory, const TableRowOf& rowOf, int others) {
  const std::vector<StoredReplay> replays = ListReplays(directory);
  const std::vector<int> claims = ClaimTableRows(replays, rowOf);
  int othersKept = 0;
  for (std::size_t i = 0; i < replays.size(); ++i) {
    if (claims[i] != 0 || othersKept++ < others) continue;
    std::error_code ignored;
    fs::remove(replays[i].path, ignored);
  }
}

}  // namespace zandrel
