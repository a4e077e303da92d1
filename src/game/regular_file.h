#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace zandrel {

// A descriptor on a regular file, closed with the object. Every data file the game reads or
// writes is opened through here: the open never blocks (a FIFO or a device under a data file's
// name would hang the game or feed it without end), and anything that turns out not to be a
// regular file is refused as an unreadable file. Symbolic links are followed, since the launcher
// links the level files and the sound library into the working directory.
class RegularFile {
 public:
  // Opens `path` with the open flags given (O_RDONLY, O_WRONLY | O_CREAT | O_EXCL, …); the
  // non-blocking and close-on-exec flags are added. Check IsOpen() before use.
  static RegularFile Open(const std::filesystem::path& path, int flags, mode_t mode = 0666);

  RegularFile() = default;
  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  ~RegularFile();

  bool IsOpen() const { return fd_ >= 0; }
  int Fd() const { return fd_; }
  // The size and identity of the open file, as fstat gave them at the open.
  std::uintmax_t Size() const { return size_; }
  dev_t Device() const { return device_; }
  ino_t Inode() const { return inode_; }

  // Why the file is not open: the open's errno, or 0 when something other than a regular file
  // stands under the name (Kind() then says what).
  int Error() const { return error_; }
  bool Missing() const;  // nothing, or a dangling link, under the name
  // What stands under the name when it is not a regular file: "a directory", "a FIFO",
  // "a device", "a socket"; empty otherwise.
  const std::string& Kind() const { return kind_; }

  // Closes now and gives close's result, since a failed close can mean lost data.
  int Close();
  // Hands the descriptor over to the caller, who closes it.
  int Release();

 private:
  int fd_ = -1;
  int error_ = 0;
  std::string kind_;
  std::uintmax_t size_ = 0;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

// Reads the whole of an open regular file, at most `limit` bytes. False when the file holds more
// than that (it may have grown since the open) or a read fails; `error` then holds errno, or 0
// for a file over the limit.
bool ReadAll(const RegularFile& file, std::size_t limit, std::string& text, int& error);

// Writes the whole text to a descriptor, going on after short writes and interruptions. False
// when a write fails; errno tells why.
bool WriteAll(int fd, std::string_view text);

}  // namespace zandrel
