/*
 * Opens data files, admitting only regular ones, and moves whole texts through their descriptors.
 * Open examines the descriptor it got rather than the path, so the file checked is the file used
 * later. An fd_ of -1 marks an object that owns nothing; moves, Close and Release leave that value
 * behind so that a descriptor is not closed twice.
 */
#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace zandrel {
namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

RegularFile RegularFile::Open(const std::filesystem::path& path, int flags, mode_t mode) {
  RegularFile file;
  const int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) {
    file.error_ = errno;
    // A directory opened for writing fails before it can be looked at: name it all the same.
    struct stat info;
    if (file.error_ == EISDIR && stat(path.c_str(), &info) == 0) file.kind_ = KindOf(info.st_mode);
    return file;
  }
  struct stat info;
  if (fstat(fd, &info) != 0) {
    // Saved first, since close may change errno.
    file.error_ = errno;
    close(fd);
    return file;
  }
  if (!S_ISREG(info.st_mode)) {
    file.kind_ = KindOf(info.st_mode);
    close(fd);
    return file;
  }
  file.fd_ = fd;
  file.size_ = static_cast<std::uintmax_t>(info.st_size);
  file.device_ = info.st_dev;
  file.inode_ = info.st_ino;
  return file;
}

RegularFile::RegularFile(RegularFile&& other) noexcept {
  *this = std::move(other);
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
  if (this == &other) return *this;
  if (fd_ >= 0) close(fd_);
  fd_ = std::exchange(other.fd_, -1);
  error_ = other.error_;
  kind_ = std::move(other.kind_);
  size_ = other.size_;
  device_ = other.device_;
  inode_ = other.inode_;
  return *this;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) close(fd_);
}

bool RegularFile::Missing() const {
  return fd_ < 0 && error_ == ENOENT;
}

int RegularFile::Close() {
  const int result = close(fd_);
  // Cleared even when close failed: the number may already belong to another file, and the
  // destructor must not close that one.
  fd_ = -1;
  return result;
}

int RegularFile::Release() {
  return std::exchange(fd_, -1);
}

bool ReadAll(const RegularFile& file, std::size_t limit, std::string& text, int& error) {
  text.clear();
  error = 0;
  // One byte past the limit tells a file that is too large from one that is exactly full.
  text.resize(std::min<std::uintmax_t>(file.Size(), limit) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == text.size()) {
      // With a recorded size of 10 and a limit of 100, a growing file takes the buffer through 11,
      // 22, 44, 88 and 101 bytes; a filled 101st byte proves it too large.
      if (filled > limit) return false;
      text.resize(std::min(text.size() * 2, limit + 1));
    }
    const ssize_t n = read(file.Fd(), text.data() + filled, text.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      return false;
    }
    // The buffer has room here, so 0 can only mean the end of the file.
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  text.resize(filled);
  return filled <= limit;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as a failure, or the loop could spin forever.
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace zandrel
