#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// One fault in a level file, located by 1-based line and column of the file itself.
struct LevelFault {
  std::string file;
  int line = 1;
  int column = 1;
  std::string message;
};

// "file:line:column: message", the form editors and build logs link to.
std::string FormatFault(const LevelFault& fault);

// The rules a shipped level keeps: a title line, 28 rows of 22 known codes with CR LF line ends,
// a wall all round, one start, at least one enemy, at most 40 objects, and nothing sealed off
// from the start. `file` is the name the faults carry.
std::vector<LevelFault> CheckLevelText(const std::string& file, std::string_view text);
std::vector<LevelFault> CheckLevelFile(const std::filesystem::path& path);
// Checks b1.qwe … b50.qwe in a directory, reporting missing ones.
std::vector<LevelFault> CheckLevelDirectory(const std::filesystem::path& directory);

}  // namespace zandrel
