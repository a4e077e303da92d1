// zandrel-replay: checks that a replay's inputs reach the score it claims on the levels it names,
// and prints what a replay holds.
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "replay/replay_file.h"
#include "replay/replay_player.h"
#include "replay_show.h"

namespace {

constexpr std::string_view kUsage =
    "usage: zandrel-replay verify FILE... [--levels DIR]\n"
    "       zandrel-replay show FILE\n"
    "verify re-plays each file on the level files of DIR (the current directory without it)\n"
    "and exits 0 when all match, 1 when one does not, 2 when one cannot be read.\n"
    "show prints a replay's header and its levels.\n";

// The values rise with severity, because Verify combines them with std::max; renumbering them
// would change which result wins.
constexpr int kAllMatch = 0;
constexpr int kMismatch = 1;
constexpr int kUnreadable = 2;

// Bad arguments share exit status 2 with an unreadable file.
int Usage() {
  std::cerr << kUsage;
  return kUnreadable;
}

// File names come from the command line and may hold control characters, so they are escaped
// before being printed.
std::string Shown(const std::filesystem::path& file) {
  return zandrel::EscapeForTerminal(file.string());
}

// One line per file: its level and score, and whether the re-play matches.
int VerifyOne(const std::filesystem::path& file, const std::filesystem::path& levels) {
  zandrel::Replay replay;
  try {
    replay = zandrel::ReadReplayFile(file);
  } catch (const zandrel::ReplayError& e) {
    std::cerr << "zandrel-replay: " << Shown(file) << ": " << e.what() << '\n';
    return kUnreadable;
  }
  const zandrel::ReplayCheck check = zandrel::CheckReplay(replay, levels);
  std::cout << Shown(file) << ": level " << replay.level << ", score " << replay.score << ": ";
  if (check.Matches()) {
    std::cout << "matches\n";
    return kAllMatch;
  }
  std::cout << "does not match: " << check.difference << '\n';
  return kMismatch;
}

int Verify(const std::vector<std::string_view>& args) {
  std::vector<std::filesystem::path> files;
  std::filesystem::path levels = ".";
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The option may stand before, between or after the files and applies to them all; if it is
    // repeated, the last one wins. As the final argument it has no directory to take, so the usage
    // text is shown instead.
    if (args[i] == "--levels") {
      if (i + 1 == args.size()) return Usage();
      levels = args[++i];
    } else {
      files.emplace_back(args[i]);
    }
  }
  if (files.empty()) return Usage();
  int status = kAllMatch;
  // A bad file does not stop the loop, so each file gets its line and the worst status is kept:
  // results 0, 2, 1 exit with 2.
  for (const auto& file : files) status = std::max(status, VerifyOne(file, levels));
  return status;
}

int Show(const std::vector<std::string_view>& args) {
  if (args.size() != 1) return Usage();
  const std::filesystem::path file(args[0]);
  try {
    // The file is read completely before PrintReplay starts, so a read error leaves standard
    // output empty.
    zandrel::PrintReplay(std::cout, zandrel::ReadReplayFile(file));
  } catch (const zandrel::ReplayError& e) {
    std::cerr << "zandrel-replay: " << Shown(file) << ": " << e.what() << '\n';
    return kUnreadable;
  }
  return kAllMatch;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string_view command = argv[1];
  // The argc check above keeps argv + 2 within range; with a command alone, the range is empty and
  // the command itself decides that arguments are lacking.
  const std::vector<std::string_view> args(argv + 2, argv + argc);
  if (command == "verify") return Verify(args);
  if (command == "show") return Show(args);
  return Usage();
}
