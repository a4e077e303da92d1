// Feeds arbitrary bytes to the replay reader. What it accepts must write out and read back the
// same, and must re-play without a crash (on no level files, so every game stops at its first
// tick, however many ticks the file claims).
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "replay/replay_file.h"
#include "replay/replay_player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zandrel;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  Replay replay;
  try {
    replay = ReadReplay(in);
  } catch (const ReplayError&) {
    return 0;
  }
  const std::string text = WriteReplay(replay);
  std::istringstream again(text);
  if (WriteReplay(ReadReplay(again)) != text) std::abort();
  CheckReplay(replay, "/nonexistent-zandrel-levels");
  return 0;
}
