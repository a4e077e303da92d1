/*
 * Command-line front end for making, checking, playing, watching and recording levels. The first
 * word picks the command and the rest goes to its function. Play, watch and record share one
 * PlayOptions and one parser, so each accepts the full set of options and reads just the ones it
 * needs. A command line that cannot be understood prints the usage and exits with 2; a failed
 * check, play or write exits with 1.
 */
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "game/game.h"
#include "game_record.h"
#include "level_checker.h"
#include "level_run.h"
#include "play_report.h"
#include "replay/replay_file.h"
#include "template_pack.h"

namespace {

constexpr std::string_view kUsage =
    "usage: zandrel-levels new DIR\n"
    "       zandrel-levels check DIR|FILE...\n"
    "       zandrel-levels play DIR --seeds N [--levels A-B] [--csv FILE] [--ticks LIMIT]\n"
    "                           [--human | --reaction TICKS]\n"
    "       zandrel-levels watch DIR LEVEL [--seed S] [--every K] [--ticks LIMIT]\n"
    "                           [--human | --reaction TICKS]\n"
    "       zandrel-levels record DIR FILE [--seed S] [--idle STEPS] [--ticks LIMIT]\n"
    "                           [--reaction TICKS]\n"
    "new writes a template pack of fifty levels to edit into DIR.\n"
    "check prints every fault as file:line:column: message and fails if there is one.\n"
    "play fails when a level is cleared in fewer than 3 of 5 runs; watch prints the board.\n"
    "--human plays like a person: it sees the board 3 ticks (300 ms) late and presses one key\n"
    "a tick; --reaction sets that delay. Its table is for reading: it never fails.\n"
    "record plays a whole game like a person after STEPS steps of the idle board and writes\n"
    "its replay to FILE; a game still going after LIMIT ticks is quit.\n";

// Returns the exit status so that callers can write return Usage(). The text goes to the error
// stream, which keeps it out of redirected output.
int Usage() {
  std::cerr << kUsage;
  return 2;
}

// Accepts a whole, non-negative decimal number and nothing else: an empty text, "12x", "+3", "-3"
// and a value too large for int all give nullopt.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

int Check(const std::vector<std::string>& args) {
  // With no paths the fault list would stay empty and count as success, so this is a usage error
  // instead.
  if (args.empty()) return Usage();
  std::vector<zandrel::LevelFault> faults;
  for (const std::string& arg : args) {
    std::error_code error;  // a path that cannot be looked at is checked as a file, which says why
    auto more = std::filesystem::is_directory(arg, error) ? zandrel::CheckLevelDirectory(arg)
                                                          : zandrel::CheckLevelFile(arg);
    faults.insert(faults.end(), more.begin(), more.end());
  }
  // Printed after all paths have been checked, in the order they were given.
  for (const auto& fault : faults) std::cout << zandrel::FormatFault(fault) << '\n';
  return faults.empty() ? 0 : 1;
}

struct PlayOptions {
  std::string directory;
  // 0 means not given; play refuses to run without it.
  int seeds = 0;
  int first = zandrel::kFirstLevel;
  int last = zandrel::kLastLevel;
  int ticks = zandrel::kDefaultTickLimit;
  int every = 50;
  int idle = 50;  // steps of the idle board before a recorded game starts
  int seed = 1;
  std::string csv;
  // When empty, play and watch use the perfect player, while record falls back to kHumanReaction.
  zandrel::Reaction reaction;
};

// Takes "3-7" or a single level, where "5" means 5 to 5. An open end such as "3-" fails, because
// Number rejects the empty half. The options change only when the whole range is valid.
bool ParseLevels(std::string_view text, PlayOptions& options) {
  const auto dash = text.find('-');
  // Without a dash the length is npos, so this takes the whole text.
  const auto first = Number(text.substr(0, dash));
  const auto last = dash == std::string_view::npos ? first : Number(text.substr(dash + 1));
  // Testing first against the lower bound and last against the upper one is enough, since first
  // may not exceed last.
  if (!first || !last || *first < zandrel::kFirstLevel || *last > zandrel::kLastLevel ||
      *first > *last) {
    return false;
  }
  options.first = *first;
  options.last = *last;
  return true;
}

// Reads "--name value" pairs and the --human flag after the positional arguments.
bool ParseOptions(const std::vector<std::string>& args, std::size_t from, PlayOptions& options) {
  for (std::size_t k = from; k < args.size(); k += 2) {
    if (args[k] == "--human") {
      options.reaction = zandrel::kHumanReaction;
      // The flag has no value, so this step back and the loop's += 2 together move on by one
      // argument. It cannot go below 0, as the callers start at 1 or 2.
      --k;
      continue;
    }
    if (k + 1 >= args.size()) return false;
    const std::string& name = args[k];
    const std::string& value = args[k + 1];
    // Tried on every value, but a failure matters only for the numeric options; --levels and --csv
    // are handled before number is looked at.
    std::optional<int> number = Number(value);
    if (name == "--levels") {
      if (!ParseLevels(value, options)) return false;
    } else if (name == "--csv") {
      options.csv = value;
    } else if (number && name == "--seeds" && *number > 0) {
      options.seeds = *number;
    } else if (number && name == "--ticks" && *number > 0) {
      options.ticks = *number;
    } else if (number && name == "--idle") {
      options.idle = *number;
    } else if (number && name == "--every" && *number > 0) {
      // Must be above 0, because Watch takes the tick modulo this value.
      options.every = *number;
    } else if (number && name == "--reaction") {
      options.reaction = *number;
    } else if (number && name == "--seed") {
      options.seed = *number;
    } else {
      // Reached by an unknown name as well as by a known one whose number is malformed or out of
      // range.
      return false;
    }
  }
  return true;
}

int Play(const std::vector<std::string>& args) {
  PlayOptions options;
  if (args.empty() || !ParseOptions(args, 1, options) || options.seeds == 0) return Usage();
  std::vector<zandrel::LevelSummary> levels;
  bool enough = true;
  for (int level = options.first; level <= options.last; ++level) {
    std::vector<zandrel::LevelRun> runs;
    // The seeds are 1 to N, so repeating the command plays the same seeds, and a larger N adds to
    // those of a smaller one.
    for (int seed = 1; seed <= options.seeds; ++seed) {
      runs.push_back(zandrel::PlayLevel(args[0], level, static_cast<std::uint64_t>(seed),
                                        options.ticks, options.reaction));
    }
    levels.push_back(zandrel::Summarize(runs));
    // One level short of the mark settles the result, but the loop goes on so that the table
    // covers the full range.
    enough = enough && zandrel::ClearedEnough(levels.back());
  }
  zandrel::WriteTable(std::cout, levels, options.seeds);
  if (!options.csv.empty()) {
    std::ofstream csv(options.csv);
    zandrel::WriteCsv(csv, levels, options.reaction);
    // One test after writing also catches a file that could not be opened, since the stream stays
    // failed.
    if (!csv) {
      std::cerr << "cannot write " << options.csv << '\n';
      return 1;
    }
  }
  // Groups as (enough || reaction) ? 0 : 1, so with a reaction time set the clear rate does not
  // affect the exit status.
  return enough || options.reaction ? 0 : 1;
}

int Watch(const std::vector<std::string>& args) {
  PlayOptions options;
  // Fewer than two arguments give nullopt, which the test below turns into the usage text before
  // args[0] is touched.
  const auto level = args.size() >= 2 ? Number(args[1]) : std::nullopt;
  if (!level || *level < zandrel::kFirstLevel || *level > zandrel::kLastLevel ||
      !ParseOptions(args, 2, options)) {
    return Usage();
  }
  const auto run = zandrel::PlayLevel(
      args[0], *level, static_cast<std::uint64_t>(options.seed), options.ticks, options.reaction,
      [&](const zandrel::Game& game, int tick) {
        // With the default of 50 the board is printed at ticks 50, 100 and so on; the final board
        // appears only if its tick is a multiple.
        if (tick % options.every != 0) return;
        std::cout << "tick " << tick << "  power " << game.gauge.Progress() << "  ammunition "
                  << game.gaugeAm.Progress() << "  score " << game.state.score << '\n'
                  << zandrel::BoardText(game) << '\n';
      });
  // PlayLevel sets powerLeft only on clearing, so the other endings print power 0.
  std::cout << (run.cleared ? "cleared"
                : run.died  ? "power gone"
                            : "not cleared")
            << " after " << run.ticks << " ticks, power " << run.powerLeft << '\n';
  return run.cleared ? 0 : 1;
}

int Record(const std::vector<std::string>& args) {
  PlayOptions options;
  if (args.size() < 2 || !ParseOptions(args, 2, options)) return Usage();
  const zandrel::Replay replay =
      zandrel::RecordGame(args[0], static_cast<std::uint64_t>(options.seed), options.idle,
                          options.ticks, options.reaction.value_or(zandrel::kHumanReaction));
  // Binary mode keeps the platform from translating line ends inside the replay.
  std::ofstream out(args[1], std::ios::binary);
  out << zandrel::WriteReplay(replay);
  // Closing flushes what is still buffered, so a write that fails only then is caught by the test
  // below.
  out.close();
  if (!out) {
    std::cerr << "cannot write " << args[1] << '\n';
    return 1;
  }
  std::cout << "level " << replay.level << ", score " << replay.score << ", " << replay.ticks
            << " ticks\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  // Holds what follows the command word. The argc test above must come first: with argc at 2 the
  // range is empty, but below that argv + 2 would lie past its end.
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "new")
    return args.size() == 1 ? zandrel::NewPack(args[0], std::cout, std::cerr) : Usage();
  if (command == "check") return Check(args);
  if (command == "play") return Play(args);
  if (command == "watch") return Watch(args);
  if (command == "record") return Record(args);
  return Usage();
}
