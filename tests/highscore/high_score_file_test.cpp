/*
 * Tests loading and saving the high-score table as a text file: 18 number lines, level and score
 * in turn for nine entries, then nine display rows. Each test works in its own temporary
 * directory, writes raw bytes, calls the load or save and compares bytes, table and error text. A
 * save writes a temporary file and renames it over the old one. A failed load marks the table, and
 * saves of a marked table leave the old file in place and keep the score beside it.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "highscore/high_score_table.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

class HighScoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the X characters in place, so the pattern has to be a writable string.
    std::string pattern = (fs::temp_directory_path() / "zandrel-highscore-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Binary mode keeps line ends exactly as given, which the tests of CR, LF and CR LF depend on.
  void Write(const std::string& bytes, const char* name = "highscr.qwe") {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  // A missing file reads as an empty string, just like an empty one; tests that care about the
  // difference ask fs::exists as well.
  std::string Read(const char* name = "highscr.qwe") {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The error text of a load, or "" when it loaded.
  std::string LoadError(HighScoreTable& table) {
    try {
      LoadHighScores(table, dir_);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }

  fs::path dir_;
};

// Every line gets the ending, the last one included, as in a saved file.
std::string Lines(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// Odd lines are levels 19, 17, ... 3 and even lines are scores 200, 400, ... 1800. No two lines
// are equal, so a value read into the wrong slot shows up.
std::vector<std::string> NumberLines() {
  std::vector<std::string> lines;
  for (int i = 1; i <= 18; ++i) lines.push_back(std::to_string(i % 2 == 1 ? 20 - i : i * 100));
  return lines;
}

// Leading and trailing spaces and an empty row are in here so that any trimming or skipping would
// be noticed.
const std::vector<std::string> kRows = {"a", "  b", "c  ", "", "row 5", "6", "7", "8", "9"};

void ExpectNumbersFromNumberLines(const HighScoreTable& table) {
  for (int e = 0; e < kHighScoreRanks; ++e) {
    EXPECT_EQ(table.entries[e].level, 19 - 2 * e) << "entry " << e + 1;
    EXPECT_EQ(table.entries[e].score, (2 * e + 2) * 100) << "entry " << e + 1;
  }
}

void ExpectDefaults(const HighScoreTable& table) {
  for (const auto& entry : table.entries) {
    EXPECT_EQ(entry.level, 1);
    EXPECT_EQ(entry.score, 0);
  }
  EXPECT_EQ(table.rows, HighScoreTable::InitialRows());
}

TEST_F(HighScoreFile, AMissingFileGivesDefaultsSilently) {
  HighScoreTable table;
  EXPECT_EQ(LoadError(table), "");
  ExpectDefaults(table);
  // A missing file is not a failed load, so a later save may create highscr.qwe in the normal way.
  EXPECT_FALSE(table.fileUnreadable);
}

TEST_F(HighScoreFile, SaveWritesTwentySevenCrLfLinesThatReadBackUnchanged) {
  HighScoreTable table;
  // The entries are deliberately out of order and include negative numbers and both 32-bit limits:
  // a save writes what the table holds, without sorting or correcting it. The lowest value is
  // written as a subtraction because 2147483648 alone does not fit an int.
  table.entries = {{{51, 10450},
                    {12, 85},
                    {3, 1230},
                    {1, 5},
                    {-5, -2147483647 - 1},
                    {2147483647, 0},
                    {0, -20},
                    {1, 0},
                    {1, 0}}};
  table.rows = {"51  Level 10450 Points  Dee",
                "12  Level    85 Points  Bob",
                "3   Level  1230 Points  Ann",
                "1   Level 5 Points  ",
                "  leading and trailing  ",
                "Åsa",
                "",
                "              .",
                "      ................."};
  SaveHighScores(table, dir_);

  EXPECT_EQ(Read(),
            Lines({"51",          "10450",       "12",          "85",          "3",
                   "1230",        "1",           "5",           "-5",          "-2147483648",
                   "2147483647",  "0",           "0",           "-20",         "1",
                   "0",           "1",           "0",           table.rows[0], table.rows[1],
                   table.rows[2], table.rows[3], table.rows[4], table.rows[5], table.rows[6],
                   table.rows[7], table.rows[8]}));
  // The rename has used up the temporary, so nothing is left beside the table.
  EXPECT_FALSE(fs::exists(dir_ / "highscr.$$$"));

  HighScoreTable again;
  EXPECT_EQ(LoadError(again), "");
  for (int e = 0; e < kHighScoreRanks; ++e) {
    EXPECT_EQ(again.entries[e].level, table.entries[e].level);
    EXPECT_EQ(again.entries[e].score, table.entries[e].score);
  }
  EXPECT_EQ(again.rows, table.rows);
}

TEST_F(HighScoreFile, LineEndsAreCrCrLfOrALoneLf) {
  for (const char* end : {"\r\n", "\r", "\n"}) {
    std::vector<std::string> lines = NumberLines();
    lines.insert(lines.end(), kRows.begin(), kRows.end());
    Write(Lines(lines, end));
    HighScoreTable table;
    EXPECT_EQ(LoadError(table), "");
    ExpectNumbersFromNumberLines(table);
    EXPECT_EQ(std::vector<std::string>(table.rows.begin(), table.rows.end()), kRows);
  }
}

TEST_F(HighScoreFile, TextEndsAtCtrlZOrAtTheEndOfTheFile) {
  std::vector<std::string> lines = NumberLines();
  // The Ctrl-Z falls in the middle of row 2: the text before it still counts as a row, and
  // everything behind it is ignored.
  Write(Lines(lines) + "one\r\ntwo\x1a" + "three\r\nfour\r\n");
  HighScoreTable table;
  EXPECT_EQ(LoadError(table), "");
  ExpectNumbersFromNumberLines(table);
  EXPECT_EQ(table.rows[0], "one");
  EXPECT_EQ(table.rows[1], "two");
  for (int r = 2; r < kHighScoreRanks; ++r) EXPECT_EQ(table.rows[r], "") << "row " << r + 1;

  // Rows missing at the end of the file are read as empty and are no error, unlike missing
  // numbers.
  Write(Lines(lines));  // exactly the 18 number lines
  HighScoreTable numbersOnly;
  EXPECT_EQ(LoadError(numbersOnly), "");
  ExpectNumbersFromNumberLines(numbersOnly);
  for (const std::string& row : numbersOnly.rows) EXPECT_EQ(row, "");
}

TEST_F(HighScoreFile, LinesAfterTheTwentySeventhAreIgnoredAndDroppedBySave) {
  std::vector<std::string> lines = NumberLines();
  lines.insert(lines.end(), kRows.begin(), kRows.end());
  const std::string file = Lines(lines);
  Write(file + "extra\r\n12\r\n");
  HighScoreTable table;
  EXPECT_EQ(LoadError(table), "");
  EXPECT_EQ(table.rows[8], "9");
  SaveHighScores(table, dir_);
  // The extra lines are gone, and the 27 lines of the table come back byte for byte.
  EXPECT_EQ(Read(), file);
}

struct BadLine {
  int slot;  // 0-based position in the run level 1, score 1, level 2, …
  const char* text;
};

TEST_F(HighScoreFile, ABadNumberStopsTheLoadAfterStoringTheSlotsBeforeIt) {
  // The values go one past each 32-bit limit, then add a space behind or in front, a plus sign, a
  // lone minus, an exponent and nothing at all. A number line may hold only an optional minus and
  // digits.
  const BadLine cases[] = {{4, "abc"}, {0, "2147483648"}, {1, "-2147483649"},
                           {9, "12 "}, {10, " 12"},       {11, "+5"},
                           {12, "-"},  {13, "1e3"},       {16, ""}};
  for (const BadLine& c : cases) {
    std::vector<std::string> lines = NumberLines();
    lines[c.slot] = c.text;
    lines.insert(lines.end(), kRows.begin(), kRows.end());
    Write(Lines(lines));
    HighScoreTable table;
    EXPECT_EQ(LoadError(table), "'" + std::string(c.text) + "' is not a valid integer value");
    for (int slot = 0; slot < 18; ++slot) {
      // Even slots are levels and odd slots are scores, so slot 5 is the score of entry 3.
      const auto& entry = table.entries[slot / 2];
      const std::int32_t value = slot % 2 == 0 ? entry.level : entry.score;
      // Slots from the bad one on hold 0, not the default level 1. With the bad line in slot 4,
      // the first four hold 19, 200, 17 and 400 and the remaining fourteen are 0.
      EXPECT_EQ(value, slot < c.slot ? std::stoi(lines[slot]) : 0) << c.text << " slot " << slot;
    }
    // The rows follow the numbers in the file, so a load that stops at a number never reaches
    // them.
    EXPECT_EQ(table.rows, HighScoreTable::InitialRows()) << c.text;
    EXPECT_TRUE(table.fileUnreadable) << "a table only partly read must not be saved over";
  }
}

TEST_F(HighScoreFile, SeventeenNumberLinesFailOnAnEmptyScoreNine) {
  std::vector<std::string> lines = NumberLines();
  lines.pop_back();
  Write(Lines(lines));
  HighScoreTable table;
  EXPECT_EQ(LoadError(table), "'' is not a valid integer value");
  EXPECT_EQ(table.entries[8].level, 3);
  EXPECT_EQ(table.entries[8].score, 0);
  EXPECT_EQ(table.entries[7].score, 1600);
  EXPECT_EQ(table.rows, HighScoreTable::InitialRows());
}

// Lines up to 4096 characters are a table's; a longer one among the 27 makes the file
// unparseable, and one after them is never read.
TEST_F(HighScoreFile, LinesOfTheTableHoldAtMost4096Characters) {
  const std::string longest(4096, 'n');
  const std::string tooLong(4097, 'n');
  // The text is held by reference, so the two strings above must outlive the table of cases.
  struct Case {
    int line;  // 1-based
    const std::string& text;
    const char* error;
  };
  const Case cases[] = {
      {27, longest, ""},
      {28, tooLong, ""},
      {27, tooLong,
       "highscr.qwe is not a high-score table: line 27 is longer than 4096 characters"},
      {1, tooLong, "highscr.qwe is not a high-score table: line 1 is longer than 4096 characters"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = NumberLines();
    lines.insert(lines.end(), kRows.begin(), kRows.end());
    lines.push_back("after the table");
    lines[c.line - 1] = c.text;
    Write(Lines(lines));
    HighScoreTable table;
    EXPECT_EQ(LoadError(table), c.error) << "line " << c.line;
    // The mark is set exactly when the load reports an error.
    EXPECT_EQ(table.fileUnreadable, *c.error != '\0') << "line " << c.line;
    if (*c.error == '\0') {
      ExpectNumbersFromNumberLines(table);
      EXPECT_EQ(table.rows[8], c.line == 27 ? longest : "9");
    }
  }
}

TEST_F(HighScoreFile, NumbersAtTheLimitsOfThirtyTwoBitsLoad) {
  std::vector<std::string> lines = NumberLines();
  lines[0] = "2147483647";
  lines[1] = "-2147483648";
  // Leading zeros are accepted and the number is still read as decimal.
  lines[2] = "007";
  Write(Lines(lines));
  HighScoreTable table;
  EXPECT_EQ(LoadError(table), "");
  EXPECT_EQ(table.entries[0].level, 2147483647);
  EXPECT_EQ(table.entries[0].score, -2147483647 - 1);
  EXPECT_EQ(table.entries[1].level, 7);
}

// A save that fails before the rename must leave the old file exactly as it was and no temporary
// behind.
class FailingSave : public HighScoreFile {
 protected:
  void SetUp() override {
    // The base class has to create the directory before the old file can be written into it.
    HighScoreFile::SetUp();
    Write(kOld);
    // This table was never loaded, so it carries no unreadable mark and its saves do try to
    // replace highscr.qwe.
    table_.entries.fill({2, 40});
  }
  void ExpectSaveFails(const std::string& message) { ExpectSaveFails(message, dir_); }
  void ExpectSaveFails(const std::string& message, const fs::path& directory) {
    try {
      SaveHighScores(table_, directory);
      // Records the failure without throwing, so the catch below handles only errors from the save
      // itself.
      ADD_FAILURE() << "the save did not fail";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
  }
  const std::string kOld = Lines(NumberLines());
  HighScoreTable table_;
};

// The file of a table of nine entries (2, 40) and the initial rows.
std::string NewTableText() {
  std::vector<std::string> lines;
  // Nine pairs make the 18 number lines; the nine initial rows follow.
  for (int e = 0; e < kHighScoreRanks; ++e) lines.insert(lines.end(), {"2", "40"});
  for (const std::string& row : HighScoreTable::InitialRows()) lines.push_back(row);
  return Lines(lines);
}

TEST_F(FailingSave, DirectoryThatDoesNotExist) {
  const fs::path missing = dir_ / "gone";
  ExpectSaveFails("I/O error 2. Your score was not kept; highscr.qwe is unchanged.",
                  missing);  // ENOENT
  // A save does not create the directory it is given.
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_EQ(Read(), kOld);
}

TEST_F(FailingSave, WriteCutShortByTheFileSizeLimit) {
  // The size limit binds root as well: the first 16 bytes go out, the next write fails.
  std::signal(SIGXFSZ, SIG_IGN);
  // With the signal ignored, a write past the limit returns EFBIG instead of ending the process.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit tiny = old;
  // Only the soft limit is lowered, so it can be raised again without special rights.
  tiny.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  ExpectSaveFails("I/O error 27. Your score was not kept; highscr.qwe is unchanged.");  // EFBIG
  // The limit holds for the whole process, so it is put back before anything else writes a file.
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(Read(), kOld);
  EXPECT_FALSE(fs::exists(dir_ / "highscr.$$$"));
}

TEST_F(FailingSave, RenameOntoADirectoryKeepsTheNewTableInTheTemporary) {
  fs::remove(dir_ / "highscr.qwe");
  // A file cannot be renamed onto a directory. The temporary is already complete by then, so it is
  // kept, and the message names it instead of saying that the score was lost.
  fs::create_directory(dir_ / "highscr.qwe");
  Write("keep", "highscr.qwe/inside");
  ExpectSaveFails("I/O error 21. Your score is kept in highscr.$$$.");  // EISDIR
  EXPECT_EQ(Read("highscr.qwe/inside"), "keep");
  EXPECT_EQ(Read("highscr.$$$"), NewTableText());
  // The next save of the same table replaces the file it kept, which holds nothing more.
  table_.entries[0] = {3, 50};
  ExpectSaveFails("I/O error 21. Your score is kept in highscr.$$$.");
  // The first seven bytes are the two changed number lines, 3 and 50, each with its CR LF.
  EXPECT_EQ(Read("highscr.$$$").substr(0, 7), "3\r\n50\r\n");
  // The table reuses the temporary it kept itself and does not move on to the next name.
  EXPECT_FALSE(fs::exists(dir_ / "highscr.1.$$$"));
}

// The error text of a save by a user who is not root, or "saved". Root writes into read-only
// directories, so as root the save runs in a child process that first becomes nobody.
std::string SaveErrorWithoutRoot(HighScoreTable table, const fs::path& directory) {
  const auto saveError = [&]() -> std::string {
    try {
      SaveHighScores(table, directory);
      return "saved";
    } catch (const std::runtime_error& error) {
      return error.what();
    }
  };
  // An ordinary user is already bound by the permissions, so no child is needed.
  if (geteuid() != 0) return saveError();
  constexpr uid_t kNobody = 65534;
  // The child cannot hand back a string directly, so its text travels through this pipe.
  int ends[2];
  if (pipe(ends) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    // The group has to change first: once the user is no longer root, setgid would be refused.
    const bool dropped = setgid(kNobody) == 0 && setuid(kNobody) == 0;
    const std::string text = dropped ? saveError() : "cannot become nobody";
    const ssize_t written = write(ends[1], text.data(), text.size());
    // _exit leaves out the exit handlers and the flushing of buffers copied from the parent, so
    // the child prints no test output a second time.
    _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
  }
  // As long as the parent holds its own copy of the write end, the read loop below would never see
  // the end of the data.
  close(ends[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(ends[0]);
  int status = 0;
  // Collects the child after the pipe is drained; in the other order, a child blocked on a full
  // pipe would never exit.
  waitpid(child, &status, 0);
  return text;
}

TEST_F(FailingSave, ReadOnlyDirectoryIsAccessDenied) {
  // Group and others get read and search rights too, because the child running as nobody must be
  // able to enter the directory and fail only on writing.
  const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(dir_, readOnly);
  EXPECT_EQ(SaveErrorWithoutRoot(table_, dir_),
            "File access denied. Your score was not kept; highscr.qwe is unchanged.");
  // Gives write permission back, which TearDown needs to remove the directory.
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(Read(), kOld);
  EXPECT_FALSE(fs::exists(dir_ / "highscr.$$$"));
}

}  // namespace
}  // namespace zandrel

namespace zandrel {
namespace {

// Root opens any file; for its lifetime this drops the two capabilities that let it, so that a
// permission test means the same for root as for a player. For anyone else it changes nothing.
class WithoutAccessOverride {
 public:
  WithoutAccessOverride() { SetOverride(false); }
  ~WithoutAccessOverride() { SetOverride(true); }
  // A copy would switch the capabilities back on at its own end, while the first object is still
  // in use.
  WithoutAccessOverride(const WithoutAccessOverride&) = delete;
  WithoutAccessOverride& operator=(const WithoutAccessOverride&) = delete;

 private:
  // Returns void because the ASSERT macros leave a function with a plain return.
  static void SetOverride(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the call uses two 32-bit halves; both capabilities used here lie in the first.
    __user_cap_data_struct data[2]{};
    // capset replaces the complete sets, so the present ones are fetched first and only two bits
    // are changed.
    ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
    const std::uint32_t mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    // Switching off touches only the effective set. The permitted set keeps the bits, which lets
    // the destructor raise them again; for a user without them, the mask adds nothing.
    data[0].effective =
        on ? data[0].effective | (data[0].permitted & mask) : data[0].effective & ~mask;
    ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
  }
};

// A file that is there but cannot be read gives the defaults with a message, and no later save may
// replace it: the new table goes to highscr.$$$ and the message says where.
class UnreadableFile : public HighScoreFile {
 protected:
  void ExpectLoadFailsAndSaveKeepsTheFile(const std::string& loadError) {
    HighScoreTable table;
    EXPECT_EQ(LoadError(table), loadError);
    // Nothing was read from the file, so the table holds plain defaults, unlike a table that
    // stopped at a bad line.
    ExpectDefaults(table);
    EXPECT_TRUE(table.fileUnreadable);

    ExpectSaveKeptIn(table, "highscr.$$$");
  }
  // Takes the table by reference so that a test can save the same object twice. Entries and rows
  // are set to what NewTableText describes before the save.
  void ExpectSaveKeptIn(HighScoreTable& table, const std::string& name) {
    table.entries.fill({2, 40});
    table.rows = HighScoreTable::InitialRows();
    try {
      SaveHighScores(table, dir_);
      ADD_FAILURE() << "the save replaced a file it could not read";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()),
                "highscr.qwe could not be read when the game started, so it was not replaced. "
                "Your score is kept in " +
                    name + ".");
    }
    EXPECT_EQ(Read(name.c_str()), NewTableText());
  }
};

// A table with a line that is not a number is only partly known: it stays, and the score goes
// beside it.
TEST_F(UnreadableFile, ThatCannotBeParsed) {
  std::vector<std::string> lines = NumberLines();
  lines[4] = "abc";
  lines.insert(lines.end(), kRows.begin(), kRows.end());
  const std::string old = Lines(lines);
  Write(old);
  HighScoreTable table;
  EXPECT_EQ(LoadError(table), "'abc' is not a valid integer value");
  EXPECT_EQ(table.entries[1].level, 17) << "the slots before the bad line are read";
  ExpectSaveKeptIn(table, "highscr.$$$");
  EXPECT_EQ(Read(), old);
}

// Whatever already stands under a temporary's name was not written by this table's saves: it may
// be a score kept by an earlier game. It is never written over; the save takes the next free
// name, and a score kept aside is named in the message.
TEST_F(UnreadableFile, ATemporaryFromBeforeIsNeverWrittenOver) {
  const std::string earlier = "an earlier game's kept table";
  struct Case {
    const char* name;
    std::function<void()> prepare;  // what stands at highscr.$$$ and beyond
    const char* keptIn;
  };
  // The save tries highscr.$$$, then highscr.1.$$$, then highscr.2.$$$. A name counts as taken
  // whatever stands there, even a link whose target does not exist.
  const Case cases[] = {
      {"a kept table", [&] { Write(earlier, "highscr.$$$"); }, "highscr.1.$$$"},
      {"two kept tables",
       [&] {
         Write(earlier, "highscr.$$$");
         Write(earlier, "highscr.1.$$$");
       },
       "highscr.2.$$$"},
      {"a dangling link", [&] { fs::create_symlink("gone", dir_ / "highscr.$$$"); },
       "highscr.1.$$$"},
      {"a directory", [&] { fs::create_directory(dir_ / "highscr.$$$"); }, "highscr.1.$$$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the leftovers of the previous case, which would otherwise shift the next free name.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) fs::remove_all(entry);
    c.prepare();
    // Gives a fixed text for a missing name, a directory or a dangling link, so that before and
    // after can be compared in every case.
    const auto contents = [&](const char* name) {
      return fs::is_regular_file(dir_ / name) ? Read(name) : std::string("not a file");
    };
    const std::string before[] = {contents("highscr.$$$"), contents("highscr.1.$$$")};
    // symlink_status looks at the link itself; following the dangling link would report that
    // nothing is there.
    const auto beforeLink = fs::symlink_status(dir_ / "highscr.$$$").type();

    fs::create_directory(dir_ / "highscr.qwe");  // unreadable: the score must be kept aside
    HighScoreTable table;
    EXPECT_EQ(LoadError(table), "Cannot open file highscr.qwe");
    ExpectSaveKeptIn(table, c.keptIn);
    ExpectSaveKeptIn(table, c.keptIn);  // a second save replaces only what this table kept
    // With the directory gone, the file is merely missing, and the next table loads defaults
    // without a mark.
    fs::remove(dir_ / "highscr.qwe");

    HighScoreTable readable;
    EXPECT_EQ(LoadError(readable), "");
    readable.entries.fill({2, 40});
    // A save that succeeds also needs a temporary on its way, and it must pass by the names
    // already taken, too.
    SaveHighScores(readable, dir_);
    EXPECT_EQ(Read(), NewTableText());
    EXPECT_EQ(fs::symlink_status(dir_ / "highscr.$$$").type(), beforeLink);
    EXPECT_EQ(contents("highscr.$$$"), before[0]);
    // Only in this case did highscr.1.$$$ stand there beforehand; in the others it holds the score
    // kept by the saves above.
    if (std::string(c.keptIn) == "highscr.2.$$$") {
      EXPECT_EQ(contents("highscr.1.$$$"), before[1]);
    }
  }
}

TEST_F(UnreadableFile, WithoutReadPermission) {
  const std::string old = Lines(NumberLines());
  Write(old);
  fs::permissions(dir_ / "highscr.qwe", fs::perms::none);
  {
    // Lives only in this block, so root has its usual rights back for the rest of the test.
    WithoutAccessOverride asAPlayer;
    ExpectLoadFailsAndSaveKeepsTheFile("Cannot open file highscr.qwe");
  }
  // Read permission returns so that the test itself can compare the old bytes.
  fs::permissions(dir_ / "highscr.qwe", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Read(), old);
}

// Reading this process's memory at address 0 fails with EIO, for root as well.
TEST_F(UnreadableFile, ThatFailsToRead) {
  // Opening succeeds here and only the read fails, which is why the message differs from that of a
  // file that cannot be opened.
  fs::create_symlink("/proc/self/mem", dir_ / "highscr.qwe");
  ExpectLoadFailsAndSaveKeepsTheFile("I/O error 5");  // EIO
  // The link still stands, so the save did not rename its new file over it.
  EXPECT_EQ(fs::read_symlink(dir_ / "highscr.qwe"), "/proc/self/mem");
}

TEST_F(UnreadableFile, ThatIsADirectory) {
  fs::create_directory(dir_ / "highscr.qwe");
  // A file inside shows that the directory is left with its contents.
  Write("keep", "highscr.qwe/inside");
  ExpectLoadFailsAndSaveKeepsTheFile("Cannot open file highscr.qwe");
  EXPECT_EQ(Read("highscr.qwe/inside"), "keep");
}

}  // namespace
}  // namespace zandrel
