#pragma once

#include <cstdint>

namespace zandrel {

// What our PulseAudio stream asks the server for, in bytes of the device's format: the whole
// latency the server keeps queued (stream buffer and sink together), and how much free room it
// waits for before it asks the game for more. The server wakes its sink and the game about once
// per request, so a long request is cheap; a sound asked for is heard after up to the latency.
struct PulseStreamBuffer {
  std::uint32_t latencyBytes = 0;
  std::uint32_t requestBytes = 0;
};

// The buffer for a device of `periodFrames`, the bank's measure of how late a sound may come.
PulseStreamBuffer PulseStreamBufferFor(int periodFrames);

}  // namespace zandrel
