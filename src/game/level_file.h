#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace zandrel {

// The most a level file may hold: the level text buffer takes no more. A level is 29 short
// lines, so this leaves room for any editor's notes and refuses what cannot be a level.
inline constexpr std::size_t kMaxLevelFileSize = 1 << 20;

// A level file's whole text, or why it cannot be played ("is a directory", "is a FIFO",
// "is 2000000 bytes; a level file holds at most 1048576", …). The game and the level checker
// both read level files through here, so that the checker passes exactly what the game reads.
struct LevelFileText {
  std::string text;
  std::string problem;  // empty when the file was read
  bool missing = false;
};
LevelFileText ReadLevelFile(const std::filesystem::path& path);

}  // namespace zandrel
