#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "high_score_table.h"
#include "integer_text.h"

namespace zandrel {
namespace {

constexpr int kNumberLines = 2 * kHighScoreRanks;
constexpr char kEndOfText = 26;  // Ctrl-Z
constexpr char kCannotOpen[] = "Cannot open file highscr.qwe";
constexpr char kKeptInTemporary[] = "Your score is kept in highscr.$$$.";

// Reads the file's lines one by one. A line ends at CR (an LF right after it belongs to the same
// line end) or at a lone LF, so a file edited with a Unix editor reads the same. Ctrl-Z ends the
// text; past the end every line is empty.
class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}

  // The errno of a failed read, or 0; the lines read before it are all the reader returns.
  int Error() const { return error_; }

  std::string Next() {
    std::string line;
    while (std::optional<char> c = Get()) {
      if (*c == '\n') return line;
      if (*c == '\r') {
        if (Peek() == '\n') Get();
        return line;
      }
      line += *c;
    }
    return line;
  }

 private:
  std::optional<char> Peek() {
    if (pos_ == size_ && !Fill()) return std::nullopt;
    return buffer_[pos_];
  }

  std::optional<char> Get() {
    std::optional<char> c = Peek();
    if (c) ++pos_;
    return c;
  }

  bool Fill() {
    if (ended_) return false;
    ssize_t n;
    do {
      n = read(fd_, buffer_, sizeof buffer_);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) ended_ = true;
    if (n < 0) error_ = errno;
    size_ = n > 0 ? static_cast<std::size_t>(n) : 0;
    pos_ = 0;
    const char* end = std::find(buffer_, buffer_ + size_, kEndOfText);
    if (end != buffer_ + size_) {
      size_ = static_cast<std::size_t>(end - buffer_);
      ended_ = true;
    }
    return size_ > 0;
  }

  int fd_;
  char buffer_[4096];
  std::size_t size_ = 0;
  std::size_t pos_ = 0;
  bool ended_ = false;
  int error_ = 0;
};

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

// The next line, or UnreadableFile with the system's text when reading failed.
std::string NextLine(LineReader& reader) {
  std::string line = reader.Next();
  if (reader.Error() != 0) throw UnreadableFile(IoErrorText(reader.Error()));
  return line;
}

void ReadTable(HighScoreTable& table, int fd) {
  table.entries.fill({0, 0});
  LineReader reader(fd);
  for (int slot = 0; slot < kNumberLines; ++slot) {
    HighScoreTable::Entry& entry = table.entries[slot / 2];
    (slot % 2 == 0 ? entry.level : entry.score) = IntegerFromText(NextLine(reader));
  }
  for (std::string& row : table.rows) row = NextLine(reader);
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
