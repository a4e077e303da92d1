#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "level_checker.h"

namespace zandrel {
namespace {

// A clean level: walled, one start, two enemies, a pickup of each kind, all of it reachable.
std::vector<std::string> CleanRows() {
  // The tests below index into these rows and expect exact positions, so moving a code here
  // changes their expected faults.
  std::vector<std::string> rows(28, "XOOOOOOOOOOOOOOOOOOOOX");
  rows.front() = rows.back() = std::string(22, 'X');
  rows[1] = "XFOOOOOOOOOOOOOOOOOEAX";
  rows[26] = "XKOOOOOOOOSOOOOOOOOOFX";
  return rows;
}

std::string Text(const std::vector<std::string>& rows, const std::string& end = "\r\n") {
  std::string text = "Test level" + end;
  for (const std::string& row : rows) text += row + end;
  return text;
}

// Keeps the checker's own order and drops nothing, so comparing the whole list also catches a
// fault too many.
std::vector<std::string> Faults(const std::string& text) {
  std::vector<std::string> lines;
  for (const LevelFault& fault : CheckLevelText("b1.qwe", text)) {
    lines.push_back(FormatFault(fault));
  }
  return lines;
}

TEST(LevelChecker, CleanLevelHasNoFault) {
  EXPECT_TRUE(Faults(Text(CleanRows())).empty());
}

// `breakIt` is a plain function pointer: the lambdas in the table can stand for it only as long as
// they capture nothing.
struct BrokenLevel {
  const char* name;
  void (*breakIt)(std::vector<std::string>& rows);
  std::vector<std::string> expected;
};

const BrokenLevel kBroken[] = {
    {"missing start",
     [](auto& rows) { rows[26][10] = 'O'; },
     {"b1.qwe:2:1: no start cell (S); a level needs exactly one"}},
    {"two starts",
     [](auto& rows) { rows[5][7] = 'S'; },
     {"b1.qwe:28:11: 2 start cells (S); a level needs exactly one"}},
    {"41 objects",
     [](auto& rows) {
       // CleanRows holds five objects, the start not counted: two F, one E, one A and one K. Two
       // rows of 18 make 5 + 36 = 41, and the fault names the 41st in reading order, the F at
       // rows[26][20], hence 28:21.
       for (int column = 1; column <= 18; ++column) rows[10][column] = 'F';
       for (int column = 1; column <= 18; ++column) rows[12][column] = 'E';
     },
     {"b1.qwe:28:21: 41 objects; at most 40 take part in play"}},
    {"open edge",
     [](auto& rows) { rows[9][21] = 'O'; },
     {"b1.qwe:11:22: open edge: the outer ring must be wall"}},
    {"sealed pocket",
     [](auto& rows) {
       // Walls close in rows[15][9] and rows[15][10] on all sides. The pair gives a single fault
       // at its first cell, hence 17:10.
       rows[14] = "XOOOOOOOXXXXOOOOOOOOOX";
       rows[15] = "XOOOOOOOXOOXOOOOOOOOOX";
       rows[16] = "XOOOOOOOXXXXOOOOOOOOOX";
     },
     {"b1.qwe:17:10: cell not reachable from the start (a sealed pocket of 2 cells)"}},
    {"short row",
     [](auto& rows) { rows[3].pop_back(); },
     {"b1.qwe:5:22: row has 21 codes, expected 22"}},
    {"unknown code",
     [](auto& rows) { rows[7][4] = 'x'; },
     {"b1.qwe:9:5: unknown code 'x'; codes are X O F E A K S"}},
    {"no enemy",
     [](auto& rows) {
       // Both F cells go while the E stays, so an E alone does not count as an enemy.
       rows[1][1] = 'O';
       rows[26][20] = 'O';
     },
     {"b1.qwe:2:1: no enemy (F); the level would be cleared as soon as it loads"}},
};

TEST(LevelChecker, NamesEachFaultWhereItIs) {
  for (const BrokenLevel& broken : kBroken) {
    auto rows = CleanRows();
    broken.breakIt(rows);
    // Each break must give its one fault and no other: the short row, for instance, has lost its
    // right wall but is not reported as an open edge too.
    EXPECT_EQ(Faults(Text(rows)), broken.expected) << broken.name;
  }
}

TEST(LevelChecker, WantsCrLfLineEnds) {
  // All the line ends are wrong, yet one fault is expected, at the first of them: the title has
  // ten characters, so its end is column 11.
  EXPECT_EQ(Faults(Text(CleanRows(), "\n")),
            std::vector<std::string>{"b1.qwe:1:11: line ends must be CR LF"});
  std::string text = Text(CleanRows());
  text.resize(text.size() - 2);
  EXPECT_EQ(Faults(text), std::vector<std::string>{
                              "b1.qwe:29:23: last line has no line end; line ends must be CR LF"});
}

TEST(LevelChecker, CountsMissingRowsAndExtraText) {
  auto rows = CleanRows();
  rows.resize(20);
  // The new last row becomes wall so that the cut itself opens no edge. The start in rows[26] is
  // gone as well, so further faults may follow, and only the first is compared.
  rows.back() = std::string(22, 'X');
  const auto faults = Faults(Text(rows));
  ASSERT_FALSE(faults.empty());
  EXPECT_EQ(faults.front(), "b1.qwe:22:1: 20 rows, expected 28");
  EXPECT_EQ(
      Faults(Text(CleanRows()) + "a note\r\n"),
      std::vector<std::string>{"b1.qwe:30:1: text after the 28 rows; the game never reads it"});
}

TEST(LevelChecker, ReportsMissingFilesOfADirectory) {
  const auto directory = std::filesystem::temp_directory_path() / "zandrel_checker_test";
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  for (int level = 1; level <= 50; ++level) {
    if (level == 7) continue;
    std::ofstream(directory / ("b" + std::to_string(level) + ".qwe"), std::ios::binary)
        << Text(CleanRows());
  }
  const auto faults = CheckLevelDirectory(directory);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].file, (directory / "b7.qwe").string());
  EXPECT_EQ(faults[0].message, "missing file");
  std::filesystem::remove_all(directory);
}

// What the game cannot read gets one fault naming the file and the reason, and the files after it
// are checked all the same.
TEST(LevelChecker, FilesTheGameCannotReadGetOneFaultEach) {
  const auto directory = std::filesystem::temp_directory_path() / "zandrel_checker_paths_test";
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  for (int level = 1; level <= 50; ++level) {
    std::ofstream(directory / ("b" + std::to_string(level) + ".qwe"), std::ios::binary)
        << Text(CleanRows());
  }
  std::filesystem::remove(directory / "b3.qwe");
  // The name exists but belongs to a directory, which has to be told apart from a missing file.
  std::filesystem::create_directory(directory / "b3.qwe");
  // One byte over the limit of 1 << 20 = 1048576; the size is the only fault expected, whatever
  // the grown file holds.
  std::filesystem::resize_file(directory / "b5.qwe", (1 << 20) + 1);
  std::vector<std::string> found;
  for (const LevelFault& fault : CheckLevelDirectory(directory)) {
    found.push_back(std::filesystem::path(fault.file).filename().string() + ": " + fault.message);
  }
  EXPECT_EQ(found, (std::vector<std::string>{
                       "b3.qwe: is a directory, not a level file",
                       "b5.qwe: is 1048577 bytes; a level file holds at most 1048576"}));
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace zandrel
