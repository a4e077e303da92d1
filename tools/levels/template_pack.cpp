#include "template_pack.h"

#include <array>
#include <fstream>
#include <string_view>
#include <system_error>

#include "game/board.h"

namespace zandrel {

namespace {

constexpr int kLevelCount = 50;

// An open room with two wall bars, the start at the bottom, one enemy at the top and one of each
// pickup on the way.
constexpr std::array<std::string_view, kRows> kRoom = {
    "XXXXXXXXXXXXXXXXXXXXXX", "XOOOOOOOOOOOOOOOOOOOOX", "XOOOOOOOOOFOOOOOOOOOOX",
    "XOOOOOOOOOOOOOOOOOOOOX", "XOOOOOOOOOOOOOOOOOOOOX", "XOOOOOOOOOOOOOOOOOOOOX",
    "XOOOXXXXXXOOXXXXXXOOOX", "XOOOOOOOOOOOOOOOOOOOOX", "XOOOOOOOOOOOOOOOOOOOOX",
    "XOOOOOOOOOOOOOOOOOOOOX", "XOOOOOOOOOOOOOOOOOOOOX", "XOOOOOOOOOOOOOOOOOOOOX",
    "XOOOOOOOOOOOOOOOOOOOOX", "XOOOOOOOOOEOOOOOOOOOOX", "XOOOOOOOOOOOOOOOOOOOOX",
    "XOOOOOOOOOOOOOOOOOOOOX", "XOOOOOOOOOOOOOOOOOOOOX", "XOOOOOOOOOOOOOOOOOOOOX",
    "XOOOOOOOOOOOOOOOOOOOOX", "XOOOXXXXXXOOXXXXXXOOOX", "XOOOOOOOOOOOOOOOOOOOOX",
    "XOOOOOOOOOOOOOOOOOOOOX", "XOOOOOOOOOOOOOOOOOOOOX", "XOAOOOOOOOOOOOOOOOOKOX",
    "XOOOOOOOOOOOOOOOOOOOOX", "XOOOOOOOOOSOOOOOOOOOOX", "XOOOOOOOOOOOOOOOOOOOOX",
    "XXXXXXXXXXXXXXXXXXXXXX"};

std::filesystem::path LevelPath(const std::filesystem::path& directory, int level) {
  return directory / ("b" + std::to_string(level) + ".qwe");
}

bool WriteLevel(const std::filesystem::path& path, int level) {
  std::ofstream file(path, std::ios::binary);
  file << TemplateLevel(level);
  file.close();
  return !file.fail();
}

}  // namespace

// The game never reads a level file's first line, and the checker only asks that it is not empty:
// it is the one place where a note to the editor fits.
std::string TemplateLevel(int level) {
  std::string text = "Level " + std::to_string(level) +
                     " (this line is free text): edit the 28 rows below, 22 codes a row: X wall,"
                     " O open, S start (one), F enemy (at least one), E energy, A ammunition,"
                     " K bonus; keep the outer wall and the CR LF line ends\r\n";
  for (std::string_view row : kRoom) {
    text += row;
    text += "\r\n";
  }
  return text;
}

int NewPack(const std::filesystem::path& directory, std::ostream& out, std::ostream& err) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error || !std::filesystem::is_directory(directory)) {
    err << "zandrel-levels: cannot make the directory " << directory.string() << ": "
        << (error ? error.message() : "a file of that name is in the way") << '\n';
    return 1;
  }
  for (int level = 1; level <= kLevelCount; ++level) {
    if (std::filesystem::exists(LevelPath(directory, level))) {
      err << "zandrel-levels: " << LevelPath(directory, level).string()
          << " already exists; a new pack is written only where no level files are\n";
      return 1;
    }
  }
  for (int level = 1; level <= kLevelCount; ++level) {
    if (!WriteLevel(LevelPath(directory, level), level)) {
      err << "zandrel-levels: cannot write " << LevelPath(directory, level).string() << '\n';
      return 1;
    }
  }
  out << "wrote b1.qwe ... b50.qwe to " << directory.string()
      << "; edit them, then check them with: zandrel-levels check " << directory.string() << '\n';
  return 0;
}

}  // namespace zandrel
