#pragma once

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>

#include "replay.h"

namespace zandrel {

// A replay file that cannot be read or is not a replay; the text says why in one line.
class ReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's whole text.
std::string WriteReplay(const Replay& replay);

// Reads a replay, or throws ReplayError. Lines over 1 KiB, bytes that are not text, an unknown
// format, more than 50 levels or 864,000 ticks and a file cut short are refused as soon as they
// are met, so memory stays within the limits whatever the input.
Replay ReadReplay(std::istream& in);
Replay ReadReplayFile(const std::filesystem::path& path);
// Only the header: no checkpoints and no input.
Replay ReadReplayHeaderFile(const std::filesystem::path& path);

}  // namespace zandrel
