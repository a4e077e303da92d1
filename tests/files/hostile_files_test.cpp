// What stands under a data file's name need not be a file the game wrote: a directory, a FIFO,
// a device, a file of gigabytes. Every reader meets each of them and must answer at once, with
// bounded memory, as it answers an unreadable file.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/settings_file.h"
#include "game/game.h"
#include "game/random_source.h"
#include "game/testing/game_hosts.h"
#include "highscore/high_score_table.h"
#include "level_checker.h"
#include "sound/sound_library.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// Hang guards, far beyond what any of these reads takes.
constexpr unsigned kDeadlineSeconds = 20;
constexpr rlim_t kAddressSpace = rlim_t{1} << 30;

// Runs `read` in a child process inside `directory` under the guards and gives what it said, the
// text of what it threw, or how the guards ended it.
std::string GuardedInChild(const fs::path& directory, const std::function<std::string()>& reader) {
  int ends[2];
  if (pipe(ends) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    alarm(kDeadlineSeconds);
    const rlimit memory{kAddressSpace, kAddressSpace};
    // The sanitizer reserves terabytes of shadow memory up front; there only the deadline guards.
    if (!kAddressSanitizer) setrlimit(RLIMIT_AS, &memory);
    std::string text;
    try {
      text = chdir(directory.c_str()) == 0 ? reader() : "no directory";
    } catch (const std::exception& error) {
      text = std::string("threw: ") + error.what();
    }
    const ssize_t written = write(ends[1], text.data(), text.size());
    _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
  }
  close(ends[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) {
    return WTERMSIG(status) == SIGALRM ? "hung"
                                       : "killed by signal " + std::to_string(WTERMSIG(status));
  }
  return text;
}

// What stands under the file's name. Every reader below names its outcome for each. A sound
// library whose sounds declare a rate no sound card plays belongs here too, with the sound
// reader's outcome for it and the others' (to them it is just a file of bytes).
enum class Hostile { Directory, Fifo, Device, Oversized };

std::string Name(Hostile kind) {
  switch (kind) {
    case Hostile::Directory:
      return "Directory";
    case Hostile::Fifo:
      return "Fifo";
    case Hostile::Device:
      return "Device";
    case Hostile::Oversized:
      return "Oversized";
  }
  return "";
}

void PrintTo(Hostile kind, std::ostream* out) {
  *out << Name(kind);
}

constexpr std::uintmax_t kOversize = std::uintmax_t{6} << 30;  // sparse: it costs no disk

void Make(Hostile kind, const fs::path& path) {
  switch (kind) {
    case Hostile::Directory:
      fs::create_directory(path);
      std::ofstream(path / "inside") << "keep";
      break;
    case Hostile::Fifo:
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
      break;
    case Hostile::Device: {
      // A zero device of the test's own, reached through a link as the launcher links the data
      // files. Never a link to /dev/zero itself: a writer that follows links and replaces what it
      // finds would replace the system's device.
      const fs::path device = path.parent_path() / "devices" / "zero";
      fs::create_directory(device.parent_path());
      if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0) {
        GTEST_SKIP() << "no device can be made here: " << std::strerror(errno);
      }
      fs::create_symlink(device, path);
      break;
    }
    case Hostile::Oversized:
      std::ofstream(path, std::ios::binary).put('\0');
      fs::resize_file(path, kOversize);
      break;
  }
}

// What a reader does with its file, as text; it runs in the directory that holds the file.
struct Reader {
  const char* name;
  const char* file;
  std::function<std::string()> read;
  std::map<Hostile, std::string> expected;
};

std::string PlayLevelOne() {
  testing::RecordingHost host;
  ScriptedRandom random;
  Game game(host, random, ".");
  game.state.level = 1;
  const bool played = game.LoadLevel();
  return played ? "played" : "file errors " + std::to_string(host.fileErrors);
}

std::string CheckLevelOne() {
  std::string text;
  for (const LevelFault& fault : CheckLevelFile("b1.qwe")) text += FormatFault(fault) + "\n";
  return text;
}

std::string LoadTable() {
  HighScoreTable table;
  std::string text;
  try {
    LoadHighScores(table, ".");
  } catch (const std::runtime_error& error) {
    text = error.what();
  }
  return (table.fileUnreadable ? "unreadable: " : "read: ") + text;
}

// The hostile file stands at highscr.$$$: the save must go round it and leave it as it was.
std::string SaveTable() {
  const fs::file_status before = fs::symlink_status("highscr.$$$");
  const std::uintmax_t size = fs::is_regular_file(before) ? fs::file_size("highscr.$$$") : 0;
  HighScoreTable table;
  table.entries.fill({5, 50});
  SaveHighScores(table, ".");
  std::ifstream in("highscr.qwe", std::ios::binary);
  std::string first(7, ' ');
  in.read(first.data(), 7);
  const bool untouched = fs::symlink_status("highscr.$$$").type() == before.type() &&
                         (!fs::is_regular_file(before) || fs::file_size("highscr.$$$") == size);
  return std::string(first == "5\r\n50\r\n" ? "saved" : "not saved") +
         (untouched ? ", highscr.$$$ untouched" : ", highscr.$$$ changed");
}

std::string LoadSounds() {
  SoundLibrary library;
  library.LoadSoundLibrary("sndfx.sdl");
  return "loaded " + std::to_string(library.Count());
}

// The settings are read at the start and written at F8.
std::string ReadAndWriteSettings() {
  const fs::file_status before = fs::symlink_status("zandrel.conf");
  const fs::file_type target = fs::status("zandrel.conf").type();  // what a link points at
  const Settings read = ReadSettings("zandrel.conf");
  Settings changed = read;
  changed.musicOn = !changed.musicOn;
  WriteSettings("zandrel.conf", changed);
  const bool untouched =
      fs::symlink_status("zandrel.conf").type() == before.type() &&
      fs::status("zandrel.conf").type() == target &&
      (!fs::is_regular_file(before) || fs::file_size("zandrel.conf") == kOversize);
  const bool defaults = read.musicOn == Settings{}.musicOn && read.windowed == Settings{}.windowed;
  return std::string(defaults ? "defaults" : "read") +
         (untouched ? ", zandrel.conf untouched" : ", zandrel.conf changed");
}

std::vector<Reader> Readers() {
  const std::string levelError = "file errors 1";
  const std::string tooLong =
      "unreadable: highscr.qwe is not a high-score table: line 1 is longer than 4096 characters";
  const std::string savedRound = "saved, highscr.$$$ untouched";
  const std::string noSounds = "threw: Cannot open file sndfx.sdl";
  const std::string settingsKept = "defaults, zandrel.conf untouched";
  return {
      {"LevelInPlay",
       "b1.qwe",
       PlayLevelOne,
       {{Hostile::Directory, levelError},
        {Hostile::Fifo, levelError},
        {Hostile::Device, levelError},
        {Hostile::Oversized, levelError}}},
      {"LevelChecker",
       "b1.qwe",
       CheckLevelOne,
       {{Hostile::Directory, "b1.qwe:1:1: is a directory, not a level file\n"},
        {Hostile::Fifo, "b1.qwe:1:1: is a FIFO, not a level file\n"},
        {Hostile::Device, "b1.qwe:1:1: is a device, not a level file\n"},
        {Hostile::Oversized,
         "b1.qwe:1:1: is 6442450944 bytes; a level file holds at most 1048576\n"}}},
      {"HighScoreLoad",
       "highscr.qwe",
       LoadTable,
       {{Hostile::Directory, "unreadable: Cannot open file highscr.qwe"},
        {Hostile::Fifo, "unreadable: Cannot open file highscr.qwe"},
        {Hostile::Device, "unreadable: Cannot open file highscr.qwe"},
        {Hostile::Oversized, tooLong}}},
      {"HighScoreSave",
       "highscr.$$$",
       SaveTable,
       {{Hostile::Directory, savedRound},
        {Hostile::Fifo, savedRound},
        {Hostile::Device, savedRound},
        {Hostile::Oversized, savedRound}}},
      // A sound library of gigabytes is turned away by its own header checks.
      {"SoundLibrary",
       "sndfx.sdl",
       LoadSounds,
       {{Hostile::Directory, noSounds},
        {Hostile::Fifo, noSounds},
        {Hostile::Device, noSounds},
        {Hostile::Oversized, "threw: Not a valid Sound Library File"}}},
      {"Settings",
       "zandrel.conf",
       ReadAndWriteSettings,
       {{Hostile::Directory, settingsKept},
        {Hostile::Fifo, settingsKept},
        {Hostile::Device, settingsKept},
        {Hostile::Oversized, settingsKept}}},
  };
}

class HostileFiles : public ::testing::TestWithParam<std::tuple<std::size_t, Hostile>> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zandrel-hostile-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { fs::remove_all(directory_); }
  fs::path directory_;
};

TEST_P(HostileFiles, AreRefusedAtOnce) {
  const auto [index, kind] = GetParam();
  const Reader reader = Readers()[index];
  Make(kind, directory_ / reader.file);
  if (IsSkipped() || HasFatalFailure()) return;
  EXPECT_EQ(GuardedInChild(directory_, reader.read), reader.expected.at(kind));
}

INSTANTIATE_TEST_SUITE_P(EveryReader, HostileFiles,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Readers().size()),
                                            ::testing::Values(Hostile::Directory, Hostile::Fifo,
                                                              Hostile::Device, Hostile::Oversized)),
                         [](const ::testing::TestParamInfo<HostileFiles::ParamType>& info) {
                           return std::string(Readers()[std::get<0>(info.param)].name) + "_" +
                                  Name(std::get<1>(info.param));
                         });

// A valid table followed by gigabytes: only the lines the table uses are read.
TEST(HostileHighScoreFile, ATableFollowedByGigabytesLoadsWithoutReadingThem) {
  std::string pattern = (fs::temp_directory_path() / "zandrel-hostile-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path directory = pattern;
  {
    std::ofstream out(directory / "highscr.qwe", std::ios::binary);
    for (int line = 0; line < 18; ++line) out << "7\r\n";
    for (int row = 0; row < 9; ++row) out << "row\r\n";
  }
  fs::resize_file(directory / "highscr.qwe", kOversize);
  EXPECT_EQ(GuardedInChild(directory, LoadTable), "read: ");
  fs::remove_all(directory);
}

}  // namespace
}  // namespace zandrel
