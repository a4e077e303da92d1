#pragma once

#include <cstddef>
#include <cstdint>

namespace zandrel {

// What our PulseAudio stream asks the server for, in bytes of the device's format: how much it
// keeps queued, and how much free room it waits for before it asks the game for more. With
// `adjustLatency` the queue is the whole latency, the sink's part included; without it the
// server runs its sink at the latency the queue leaves, longer but woken about half as often.
struct PulseStreamBuffer {
  std::uint32_t latencyBytes = 0;
  std::uint32_t requestBytes = 0;
  bool adjustLatency = false;

  // The most frames the server holds of the stream: the queue, and without adjustment the sink's
  // share on top of it.
  std::size_t HeldFrames() const;
};

// A device of this period or shorter plays the effects of a game, which must be heard on time;
// a longer one only the music, which may come late.
inline constexpr int kPromptPeriod = 2048;

// The buffer for a device of `periodFrames`, the bank's measure of how late a sound may come.
PulseStreamBuffer PulseStreamBufferFor(int periodFrames);
// The buffer a stream is opened with, before it takes the one above: a game's device starts with
// two periods queued, so that its first frames are heard at once.
PulseStreamBuffer PulseStreamStartFor(int periodFrames);

}  // namespace zandrel
