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

#include "game/text_lines.h"
#include "high_score_table.h"
#include "integer_text.h"

namespace zandrel {
namespace {

constexpr int kNumberLines = 2 * kHighScoreRanks;
constexpr char kEndOfText = 26;  // Ctrl-Z
constexpr char kCannotOpen[] = "Cannot open file highscr.qwe";
constexpr char kKeptInTemporary[] = "Your score is kept in highscr.$$$.";

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int Fd() const { return fd_; }
  // Closes now and reports the result, since a failed close can mean lost data.
  int Close() {
    const int result = close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// The file is there but its table cannot be read: saving over it would lose the table.
class UnreadableFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Opens the file for reading, or gives -1 when there is no such file. A file that is there but
// cannot be opened, or is not a plain file (a directory, a FIFO or a device would make the start
// of the game hang or fail), throws UnreadableFile.
int OpenForReading(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0 && errno == ENOENT) return -1;
  if (fd < 0) throw UnreadableFile(kCannotOpen);
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    throw UnreadableFile(kCannotOpen);
  }
  return fd;
}

std::string IoErrorText(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return "File access denied";
    case ENOSPC:
    case EDQUOT:
      return "Disk full";
    default:
      return "I/O error " + std::to_string(error);
  }
}

[[noreturn]] void ThrowIoError(int error) {
  throw std::runtime_error(IoErrorText(error));
}

// The file's text: everything before the first Ctrl-Z, or the whole file. A failed read throws
// UnreadableFile with the system's text.
std::string ReadText(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw UnreadableFile(IoErrorText(errno));
    if (n == 0) return text;
    const char* end = std::find(buffer, buffer + n, kEndOfText);
    text.append(buffer, static_cast<std::size_t>(end - buffer));
    if (end != buffer + n) return text;
  }
}

// Hands out the text's lines one by one; past the end every line is empty.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : lines(SplitLines(text)) {}

  std::string Next() {
    if (next == lines.size()) return {};
    return std::string(lines[next++].text);
  }

 private:
  std::vector<TextLine> lines;
  std::size_t next = 0;
};

void ReadTable(HighScoreTable& table, int fd) {
  table.entries.fill({0, 0});
  const std::string text = ReadText(fd);
  LineReader reader(text);
  for (int slot = 0; slot < kNumberLines; ++slot) {
    HighScoreTable::Entry& entry = table.entries[slot / 2];
    (slot % 2 == 0 ? entry.level : entry.score) = IntegerFromText(reader.Next());
  }
  for (std::string& row : table.rows) row = reader.Next();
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

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes the whole file under the temporary name and makes it durable. On any failure the partial
// file is removed and the error thrown; the real file has not been touched yet.
void WriteTemporary(const std::filesystem::path& temporary, std::string_view text) {
  FileDescriptor file(
      open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
  if (file.Fd() < 0) ThrowIoError(errno);
  if (WriteAll(file.Fd(), text) && fsync(file.Fd()) == 0 && file.Close() == 0) return;
  const int error = errno;
  unlink(temporary.c_str());
  ThrowIoError(error);
}

// Makes the new directory entry durable. The new file is already written, so a failure here is
// not worth a message that would make the player think the save was lost.
void SyncDirectory(const std::filesystem::path& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

void LoadHighScores(HighScoreTable& table, const std::filesystem::path& directory) {
  table.fileUnreadable = false;
  try {
    FileDescriptor file(OpenForReading(directory / "highscr.qwe"));
    if (file.Fd() < 0) {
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
void SaveHighScores(const HighScoreTable& table, const std::filesystem::path& directory) {
  const std::filesystem::path where = directory.empty() ? "." : directory;
  const std::filesystem::path temporary = where / "highscr.$$$";
  WriteTemporary(temporary, FileText(table));
  if (table.fileUnreadable) {
    SyncDirectory(where);
    throw std::runtime_error(
        std::string("highscr.qwe could not be read when the game started, so it was not "
                    "replaced. ") +
        kKeptInTemporary);
  }
  const int renamed = rename(temporary.c_str(), (where / "highscr.qwe").c_str());
  const int error = errno;
  SyncDirectory(where);
  if (renamed != 0) throw std::runtime_error(IoErrorText(error) + ". " + kKeptInTemporary);
}

}  // namespace zandrel
