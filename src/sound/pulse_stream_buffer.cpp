#include "pulse_stream_buffer.h"

#include "sound_voice.h"

namespace zandrel {

// Two periods of latency, asked for again every half period: the sink keeps half a period of it
// (the server gives a sink what is left of the latency once twice the request is set aside), so
// the server wakes about twice a period while a sound asked for is heard within two periods.
PulseStreamBuffer PulseStreamBufferFor(int periodFrames) {
  const auto period = static_cast<std::uint32_t>(static_cast<std::size_t>(periodFrames) * kFrameBytes);
  return {2 * period, period / 2};
}

}  // namespace zandrel
