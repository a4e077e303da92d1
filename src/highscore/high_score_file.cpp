#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/message.h"
#include "game/regular_file.h"
#include "game/text_lines.h"
#include "high_score_table.h"
#include "integer_text.h"

namespace zandrel {
namespace {

constexpr int kNumberLines = 2 * kHighScoreRanks;
constexpr int kTableLines = kNumberLines + kHighScoreRanks;
// The longest line a table may hold. The game writes numbers of at most 11 characters and rows
// of a level, a score and a name that fits its row, far below this; a longer line is not a table
// the game wrote, and reading stops there.
constexpr std::size_t kMaxLineLength = 4096;
constexpr char kEndOfText = 26;       // Ctrl-Z
constexpr int kTemporaryNames = 100;  // highscr.$$$, highscr.1.$$$ … highscr.99.$$$

// The file is there but its table cannot be read or parsed: saving over it would lose the table.
class UnreadableFile : public MessageError {
 public:
  using MessageError::MessageError;
};

// Opens the file for reading; an unopened result means there is no such file. A file that is
// there but cannot be opened, or is not a regular file, throws UnreadableFile.
RegularFile OpenForReading(const std::filesystem::path& path) {
  RegularFile file = RegularFile::Open(path, O_RDONLY);
  if (!file.IsOpen() && !file.Missing())
    throw UnreadableFile(MessageId::CannotOpenFile, {"highscr.qwe"});
  return file;
}

Message IoError(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return {MessageId::FileAccessDenied, {}, nullptr};
    case ENOSPC:
    case EDQUOT:
      return {MessageId::DiskFull, {}, nullptr};
    default:
      return {MessageId::IoError, {std::to_string(error)}, nullptr};
  }
}

// The start of the file's text, up to the first Ctrl-Z and at most `limit` bytes. A failed read
// throws UnreadableFile with the system's text.
std::string ReadText(int fd, std::size_t limit) {
  std::string text;
  char buffer[4096];
  while (text.size() < limit) {
    const ssize_t n = read(fd, buffer, std::min(sizeof buffer, limit - text.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw UnreadableFile(IoError(errno));
    if (n == 0) break;
    const char* end = std::find(buffer, buffer + n, kEndOfText);
    text.append(buffer, static_cast<std::size_t>(end - buffer));
    if (end != buffer + n) break;
  }
  return text;
}

// The lines the table uses; past the end of the text every line is empty. Only as much of the
// file is read as 27 lines of the longest length can fill, so a huge file costs no more than a
// table; a line that is longer still makes the file unparseable.
std::vector<std::string> ReadTableLines(int fd) {
  const std::string text = ReadText(fd, kTableLines * (kMaxLineLength + 2));
  std::vector<std::string> lines;
  for (const TextLine& line : SplitLines(text)) {
    if (lines.size() == kTableLines) break;
    if (line.text.size() > kMaxLineLength) {
      throw UnreadableFile(MessageId::NotAHighScoreTable,
                           {std::to_string(lines.size() + 1), std::to_string(kMaxLineLength)});
    }
    lines.emplace_back(line.text);
  }
  lines.resize(kTableLines);
  return lines;
}

// A line that is not a number stops the load with the slots before it stored and the rows left
// as they were. The file is then treated as unreadable: the table it holds is only partly known.
void ReadTable(HighScoreTable& table, int fd) {
  table.entries.fill({0, 0});
  const std::vector<std::string> lines = ReadTableLines(fd);
  for (int slot = 0; slot < kNumberLines; ++slot) {
    HighScoreTable::Entry& entry = table.entries[slot / 2];
    try {
      (slot % 2 == 0 ? entry.level : entry.score) = IntegerFromText(lines[slot]);
    } catch (const MessageError&) {
      table.fileUnreadable = true;
      throw;
    }
  }
  for (int row = 0; row < kHighScoreRanks; ++row) table.rows[row] = lines[kNumberLines + row];
}

std::string FileText(const HighScoreTable& table) {
  std::string text;
  for (const HighScoreTable::Entry& entry : table.entries) {
    text += std::to_string(entry.level) + "\r\n";
    text += std::to_string(entry.score) + "\r\n";
  }
  for (const std::string& row : table.rows) text += row + "\r\n";
  return text;
}

std::string TemporaryName(int k) {
  return k == 0 ? "highscr.$$$" : "highscr." + std::to_string(k) + ".$$$";
}

// A new temporary file, created under the first of its names where nothing stands yet: a
// highscr.$$$ that is already there may hold a score kept by an earlier game, and is never
// written over.
RegularFile CreateTemporary(const std::filesystem::path& where, std::string& name) {
  for (int k = 0; k < kTemporaryNames; ++k) {
    name = TemporaryName(k);
    RegularFile file = RegularFile::Open(where / name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (file.IsOpen() || file.Error() != EEXIST) return file;
  }
  return {};
}

[[noreturn]] void ThrowNotKept(int error) {
  throw MessageError(Following(IoError(error), MessageId::ScoreNotKept));
}

// Writes the whole file under a new temporary name and makes it durable; gives the name. On any
// failure the partial file is removed and the error thrown; no other file has been touched.
std::string WriteTemporary(const std::filesystem::path& where, std::string_view text) {
  std::string name;
  RegularFile file = CreateTemporary(where, name);
  if (!file.IsOpen()) ThrowNotKept(file.Error() != 0 ? file.Error() : EEXIST);
  if (WriteAll(file.Fd(), text) && fsync(file.Fd()) == 0 && file.Close() == 0) return name;
  const int error = errno;
  unlink((where / name).c_str());
  ThrowNotKept(error);
}

// Makes the new directory entry durable. The new file is already written, so a failure here is
// not worth a message that would make the player think the save was lost.
void SyncDirectory(const std::filesystem::path& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool StillStands(const HighScoreTable::KeptFile& kept, const std::filesystem::path& where) {
  struct stat info;
  return kept.directory == where && lstat((where / kept.name).c_str(), &info) == 0 &&
         S_ISREG(info.st_mode) && info.st_dev == kept.device && info.st_ino == kept.inode;
}

// Leaves the new table in the temporary file `name` for the player to find. A file an earlier
// save of this table kept is replaced by it, since the table still holds all that file held.
// Gives the message that follows `cause` and names the file the table is kept in.
Message KeepAside(const Message& cause, HighScoreTable& table, const std::filesystem::path& where,
                  const std::string& name) {
  std::string keptName = name;
  if (table.kept && StillStands(*table.kept, where) &&
      rename((where / name).c_str(), (where / table.kept->name).c_str()) == 0) {
    keptName = table.kept->name;
  }
  SyncDirectory(where);
  struct stat info;
  if (stat((where / keptName).c_str(), &info) == 0) {
    table.kept = HighScoreTable::KeptFile{where, keptName, info.st_dev, info.st_ino};
  }
  return Following(cause, MessageId::ScoreKept, {keptName});
}

}  // namespace

void LoadHighScores(HighScoreTable& table, const std::filesystem::path& directory) {
  table.fileUnreadable = false;
  try {
    const RegularFile file = OpenForReading(directory / "highscr.qwe");
    if (!file.IsOpen()) {
      table.entries.fill({1, 0});
      return;
    }
    ReadTable(table, file.Fd());
  } catch (const UnreadableFile&) {
    table.entries.fill({1, 0});
    table.rows = HighScoreTable::InitialRows();
    table.fileUnreadable = true;
    throw;
  }
}

// The temporary file replaces the old one in a single rename, so an interrupted or failed save
// leaves the previous table readable. When the new table cannot take the old one's place it stays
// whole in the temporary file, where the player can find it.
void SaveHighScores(HighScoreTable& table, const std::filesystem::path& directory) {
  const std::filesystem::path where = directory.empty() ? "." : directory;
  const std::string temporary = WriteTemporary(where, FileText(table));
  if (table.fileUnreadable) {
    const Message notReplaced{MessageId::NotReplaced, {}, nullptr};
    throw MessageError(KeepAside(notReplaced, table, where, temporary));
  }
  const int renamed = rename((where / temporary).c_str(), (where / "highscr.qwe").c_str());
  const int error = errno;
  if (renamed != 0) {
    throw MessageError(KeepAside(IoError(error), table, where, temporary));
  }
  SyncDirectory(where);
}

}  // namespace zandrel
