/*
 * Saves, lists and prunes the replay files of one directory, with the file name itself as the
 * index. Saving writes a temporary file, then links it to a name made of stamp, score and counter;
 * listing parses those names back and reads the headers. Pruning works on the sorted list.
 * FileName and ParseStoreName must agree on the form, since a file whose name does not parse is
 * neither listed nor removed.
 */
#include "replay_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

#include "game/high_score_ranks.h"
#include "game/regular_file.h"
#include "replay_file.h"

namespace zandrel {

namespace {

namespace fs = std::filesystem;

// The largest counter, 1000, has four digits, the most ParseStoreName accepts; past 9999 saved
// files would drop out of the list.
constexpr int kMaxNameCounter = 1000;

std::string Stamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  // Fixed widths with the year first let ListReplays sort stamps as plain text.
  std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
  return text;
}

std::string FileName(const std::string& stamp, std::int32_t score, int counter) {
  std::string name = stamp + "-" + std::to_string(score);
  if (counter > 1) name += "-" + std::to_string(counter);
  return name + ".rpl";
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool Digits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, IsDigit);
}

// The stamp and the counter of a name FileName gives, 2026-12-21-081502-1234-2.rpl: the stamp,
// the score, then a counter of at most four digits when there is one. Nothing for any other name.
struct StoreName {
  std::string stamp;
  int counter = 1;
};

std::optional<StoreName> ParseStoreName(std::string_view name) {
  constexpr std::string_view kExtension = ".rpl";
  constexpr std::size_t kStampLength = 17;  // YYYY-MM-DD-HHMMSS
  // The 2 stands for a hyphen and at least one score digit: the shortest name has 17 + 2 + 4 = 23
  // characters.
  if (!name.ends_with(kExtension) || name.size() < kStampLength + 2 + kExtension.size()) {
    return std::nullopt;
  }
  const std::string_view stamp = name.substr(0, kStampLength);
  for (std::size_t i = 0; i < kStampLength; ++i) {
    const bool hyphen = i == 4 || i == 7 || i == 10;
    if (hyphen ? stamp[i] != '-' : !IsDigit(stamp[i])) return std::nullopt;
  }
  std::string_view rest = name.substr(kStampLength, name.size() - kStampLength - kExtension.size());
  if (!rest.starts_with('-')) return std::nullopt;
  rest.remove_prefix(1);
  // For 2026-12-21-081502-1234-2.rpl rest is now 1234-2, and the hyphen at 4 splits it into score
  // 1234 and counter 2. Without a hyphen, npos makes substr take the whole rest as the score.
  const std::size_t hyphen = rest.find('-');
  const std::string_view score = rest.substr(0, hyphen);
  if (!Digits(score)) return std::nullopt;
  if (hyphen == std::string_view::npos) return StoreName{std::string(stamp), 1};
  const std::string_view counter = rest.substr(hyphen + 1);
  if (!Digits(counter) || counter.size() > 4) return std::nullopt;
  return StoreName{std::string(stamp), std::stoi(std::string(counter))};
}

[[noreturn]] void Fail(const std::string& what) {
  throw ReplayError(what + ": " + std::strerror(errno));
}

// Removes a temporary file after a failure, keeping the failure's errno for the message.
[[noreturn]] void Abandon(int fd, const std::string& path, const std::string& what) {
  // Saved first because close and unlink may change errno; 0 becomes EIO so that the message names
  // an error.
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
  // umask tells the mask only by replacing it, so this puts it back at once. A mask of 022 gives
  // the file 0644.
  umask(mask);
  if (fchmod(fd, 0666 & ~mask) != 0) Abandon(fd, path, "cannot write " + path);
  if (!WriteAll(fd, text)) Abandon(fd, path, "cannot write " + path);
  if (fsync(fd) != 0) Abandon(fd, path, "cannot write " + path);
  // On Linux a failed close has still released the descriptor, so Abandon gets -1 and does not
  // close it twice.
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
  std::vector<StoredReplay> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(directory, error)) {
    const std::optional<StoreName> name = ParseStoreName(entry.path().filename().string());
    if (!name || !entry.is_regular_file(error)) continue;
    StoredReplay stored{entry.path(), name->stamp, name->counter, {}};
    // A file whose header does not read is skipped, which also keeps PruneReplays from deleting
    // it.
    try {
      stored.header = ReadReplayHeaderFile(entry.path());
    } catch (const ReplayError&) {
      continue;
    }
    found.push_back(std::move(stored));
  }
  // Counters compare as numbers, so within one second -10 counts as newer than -9.
  std::ranges::sort(found, [](const StoredReplay& a, const StoredReplay& b) {
    return std::tie(a.stamp, a.counter) > std::tie(b.stamp, b.counter);
  });
  return found;
}

// Expects the order ListReplays gives: the first replay to name a row takes it, and a later one
// for the same row gets 0, as does a rank out of range. claims[i] belongs to replays[i].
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
    // The count moves just for replays without a row, because || stops at a claim. With others =
    // 50, the 51st such replay finds 50 < 50 false and is removed.
    if (claims[i] != 0 || othersKept++ < others) continue;
    std::error_code ignored;
    fs::remove(replays[i].path, ignored);
  }
}

}  // namespace zandrel
