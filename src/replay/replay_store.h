#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "replay.h"

namespace zandrel {

inline constexpr int kKeptOtherReplays = 50;

// One replay of a replay directory, as its name and its header tell.
struct StoredReplay {
  std::filesystem::path path;
  std::string stamp;  // date and time, YYYY-MM-DD-HHMMSS
  int counter = 1;
  Replay header;  // no checkpoints, no input
};

// Writes a replay into directory (made when missing) under a name of its own: the date, the time
// to the second and the score, 2026-12-21-081502-1234.rpl, with -2, -3 … added while a name is
// taken. The file appears whole or not at all, and never over another. Throws ReplayError.
std::filesystem::path SaveReplay(const std::filesystem::path& directory, const Replay& replay,
                                 std::time_t when);

// The replays of directory whose headers read, newest first. Files with other names are none of
// ours and are left out.
std::vector<StoredReplay> ListReplays(const std::filesystem::path& directory);

// For a replay's header, the rank (1 … 9) of the high-score row it belongs to, or 0.
using TableRowOf = std::function<int(const Replay& header)>;

// Which row of the table each replay belongs to: the newest replay of a row wins it.
std::vector<int> ClaimTableRows(const std::vector<StoredReplay>& replays, const TableRowOf& rowOf);

// Keeps the newest replay of each table row and the newest `others` of the rest, and removes the
// older replays. Nothing but the replays of ListReplays is ever touched.
void PruneReplays(const std::filesystem::path& directory, const TableRowOf& rowOf,
                  int others = kKeptOtherReplays);

}  // namespace zandrel
