#include "pulse_stream_buffer.h"

#include <cstddef>

#include "sound_voice.h"

namespace zandrel {

// The game's device writes half the frames the mixing can take back ahead (186 ms), so that a busy
// machine can hold up the game for a long while before the server runs dry, and a sound asked for
// is heard once the stream has rewritten what the server has not read yet. The server gives the
// sink what is left of an adjusted latency once twice the request is set aside: the request is
// sized to leave it one period, which is then all that a rewritten sound waits on the sink. The
// music's long device keeps two periods and asks again every half period, unadjusted: the server
// runs its sink at the latency the queue leaves, which costs it fewer wake-ups.
std::size_t PulseStreamBuffer::HeldFrames() const {
  const std::uint32_t sink = adjustLatency ? 0 : latencyBytes - 2 * requestBytes;
  return (latencyBytes + sink) / kFrameBytes;
}

PulseStreamBuffer PulseStreamBufferFor(int periodFrames) {
  const auto period =
      static_cast<std::uint32_t>(static_cast<std::size_t>(periodFrames) * kFrameBytes);
  if (periodFrames > kPromptPeriod) return {2 * period, period / 2, false};
  const auto ahead = static_cast<std::uint32_t>(kRewriteFrames / 2 * kFrameBytes);
  const std::uint32_t frame = kFrameBytes;
  return {ahead, (ahead - 2 * period) / 2 / frame * frame, true};
}

PulseStreamBuffer PulseStreamStartFor(int periodFrames) {
  const auto period =
      static_cast<std::uint32_t>(static_cast<std::size_t>(periodFrames) * kFrameBytes);
  if (periodFrames > kPromptPeriod) return PulseStreamBufferFor(periodFrames);
  return {2 * period, period / 2, true};
}

}  // namespace zandrel
