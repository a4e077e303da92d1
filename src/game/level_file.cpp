/*
 * Reads a level file whole and turns each way this can fail into a phrase for the result's problem
 * field, which stays empty on success.
 */
#include "level_file.h"

#include <fcntl.h>

#include <cstring>

#include "regular_file.h"

namespace zandrel {
namespace {

std::string TooLarge(std::uintmax_t size) {
  return "is " + std::to_string(size) + " bytes; a level file holds at most " +
         std::to_string(kMaxLevelFileSize);
}

}  // namespace

LevelFileText ReadLevelFile(const std::filesystem::path& path) {
  LevelFileText result;
  const RegularFile file = RegularFile::Open(path, O_RDONLY);
  if (!file.IsOpen()) {
    result.missing = file.Missing();
    if (result.missing) {
      result.problem = "missing file";
    } else if (!file.Kind().empty()) {
      result.problem = "is " + file.Kind() + ", not a level file";
    } else {
      result.problem = std::string("cannot be opened: ") + std::strerror(file.Error());
    }
    return result;
  }
  // The size is checked before anything is read; exactly 1048576 bytes still pass.
  if (file.Size() > kMaxLevelFileSize) {
    result.problem = TooLarge(file.Size());
    return result;
  }
  int error = 0;
  if (!ReadAll(file, kMaxLevelFileSize, result.text, error)) {
    // A failed read with no error code is reported as too large.
    result.problem = error != 0 ? std::string("cannot be read: ") + std::strerror(error)
                                : TooLarge(result.text.size());
    // Text read before the failure is dropped, so a problem never comes with half a level.
    result.text.clear();
  }
  return result;
}

}  // namespace zandrel
