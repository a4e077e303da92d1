// The buffer our PulseAudio stream asks for, against what the server makes of it: with latency
// adjustment it gives the sink what is left of the latency once twice the request is set aside
// (a sink left with nothing is driven as fast as it can go); without, twice what is left.
#include <gtest/gtest.h>

#include "sound/pulse_stream_buffer.h"
#include "sound/sound_bank.h"
#include "sound/sound_voice.h"

namespace zandrel {
namespace {

TEST(PulseStreamBuffer, FitsEveryPeriodTheBankUses) {
  PulseStreamBuffer shorter;
  for (int period : {256, 512, 1024, 2048, 4096, 8192, 16384}) {
    const PulseStreamBuffer buffer = PulseStreamBufferFor(period);
    const std::uint32_t periodBytes = static_cast<std::uint32_t>(period) * kFrameBytes;
    EXPECT_EQ(buffer.latencyBytes % kFrameBytes, 0u) << period << ": whole frames";
    EXPECT_EQ(buffer.requestBytes % kFrameBytes, 0u) << period << ": whole frames";
    EXPECT_GT(buffer.requestBytes, 0u) << period;
    EXPECT_GT(buffer.latencyBytes, 2 * buffer.requestBytes) << period << ": the sink keeps a part";
    EXPECT_LE(buffer.latencyBytes, 2 * periodBytes) << period << ": heard within two periods";
    EXPECT_GT(buffer.latencyBytes, shorter.latencyBytes) << period;
    EXPECT_GT(buffer.requestBytes, shorter.requestBytes) << period;
    shorter = buffer;
  }
}

// The build's periods: the game's effects hold the server to their latency, the music does not.
TEST(PulseStreamBuffer, OnlyTheGamesDeviceIsHeldToItsLatency) {
  EXPECT_TRUE(PulseStreamBufferFor(kPlayPeriod).adjustLatency);
  EXPECT_FALSE(PulseStreamBufferFor(kMusicPeriod).adjustLatency);
}

}  // namespace
}  // namespace zandrel
