#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace zandrel {

// The audio devices the bank plays through: SDL's in the game, a fake in the tests.
class AudioOutput {
 public:
  // Fills `frames` stereo 16-bit frames; called from the device's own thread.
  using Fill = std::function<void(std::int16_t* out, std::size_t frames)>;

  virtual ~AudioOutput() = default;
  // Opens a device that asks `fill` for `periodFrames` frames at a time and starts it. Returns
  // its id, or 0 when no device can be opened (no sound server, or no room for another device).
  virtual std::uint32_t Open(int periodFrames, Fill fill) = 0;
  // Closes a device; its fill is not called once this returns.
  virtual void Close(std::uint32_t device) = 0;
  // True once the device has gone away: its sound server stopped or its hardware was unplugged.
  virtual bool Lost(std::uint32_t device) = 0;
  // True for an output that records what it plays to a file, which a new device would start
  // afresh: it keeps one device for good.
  virtual bool Records() const = 0;
};

}  // namespace zandrel
