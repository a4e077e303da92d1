#include "pulse_stream_buffer.h"

#include <cstddef>

#include "sound_voice.h"

namespace zandrel {

// Two periods queued, asked for again every half period. The server gives the sink what is left
// of an adjusted latency once twice the request is set aside (half a period here), so the
// effects are heard within two periods; the music's long device lets the server choose a
// longer sink latency, which costs it fewer wake-ups.
PulseStreamBuffer PulseStreamBufferFor(int periodFrames) {
  const auto period =
      static_cast<std::uint32_t>(static_cast<std::size_t>(periodFrames) * kFrameBytes);
  return {2 * period, period / 2, periodFrames <= kPromptPeriod};
}

}  // namespace zandrel
