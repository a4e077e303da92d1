// The buffer our PulseAudio stream asks for, against what the server makes of it: with latency
// adjustment it gives the sink what is left of the latency once twice the request is set aside
// (a sink left with nothing is driven as fast as it can go); without, twice what is left.
#include <gtest/gtest.h>

#include "sound/pulse_stream_buffer.h"
#include "sound/sound_bank.h"
#include "sound/sound_voice.h"

namespace zandrel {
namespace {

constexpr std::uint32_t Bytes(std::size_t frames) {
  return static_cast<std::uint32_t>(frames * kFrameBytes);
}

TEST(PulseStreamBuffer, FitsEveryPeriodTheBankUses) {
  for (int period : {256, 512, 1024, 2048, 4096, 8192, 16384}) {
    const PulseStreamBuffer buffer = PulseStreamBufferFor(period);
    EXPECT_EQ(buffer.latencyBytes % kFrameBytes, 0u) << period << ": whole frames";
    EXPECT_EQ(buffer.requestBytes % kFrameBytes, 0u) << period << ": whole frames";
    EXPECT_GT(buffer.requestBytes, 0u) << period;
    EXPECT_GT(buffer.latencyBytes, 2 * buffer.requestBytes) << period << ": the sink keeps a part";
  }
}

// The game's device writes far ahead, all of which the mixing can take back, and asks seldom;
// its sink keeps one period, all that a rewritten sound waits on the server.
TEST(PulseStreamBuffer, AGamesDeviceWritesFarAheadAndHoldsTheSinkToItsPeriod) {
  for (int period : {256, 512, 1024, kPromptPeriod}) {
    const PulseStreamBuffer buffer = PulseStreamBufferFor(period);
    EXPECT_TRUE(buffer.adjustLatency) << period;
    EXPECT_GE(buffer.latencyBytes, Bytes(kDeviceRate / 10)) << period << ": 100 ms ahead";
    EXPECT_LE(buffer.latencyBytes, Bytes(kRewriteFrames)) << period << ": all of it rewritten";
    EXPECT_GE(buffer.requestBytes, Bytes(kDeviceRate / 25)) << period << ": 40 ms a request";
    EXPECT_EQ((buffer.latencyBytes - 2 * buffer.requestBytes) / 2, Bytes(period)) << period;
  }
}

// A stream opened with a long queue is first heard after all of it: the game's device opens
// with two periods, so that the start sound is on time, and then takes its long queue.
TEST(PulseStreamBuffer, AGamesDeviceStartsWithTwoPeriods) {
  for (int period : {512, 1024, kPromptPeriod, 4096, 8192}) {
    const PulseStreamBuffer start = PulseStreamStartFor(period);
    const PulseStreamBuffer buffer = PulseStreamBufferFor(period);
    EXPECT_LE(start.latencyBytes, 2 * Bytes(static_cast<std::size_t>(period))) << period;
    EXPECT_LE(start.latencyBytes, buffer.latencyBytes) << period;
    EXPECT_EQ(start.adjustLatency, buffer.adjustLatency) << period;
    EXPECT_GT(start.requestBytes, 0u) << period;
  }
}

// The build's periods: the game's effects hold the server to their latency, the music does not;
// what the music's device queues can all be rewritten too.
TEST(PulseStreamBuffer, OnlyTheGamesDeviceIsHeldToItsLatency) {
  EXPECT_TRUE(PulseStreamBufferFor(kPlayPeriod).adjustLatency);
  const PulseStreamBuffer music = PulseStreamBufferFor(kMusicPeriod);
  EXPECT_FALSE(music.adjustLatency);
  EXPECT_LE(music.latencyBytes, Bytes(kRewriteFrames));
  EXPECT_LE(music.latencyBytes, 2 * Bytes(static_cast<std::size_t>(kMusicPeriod)));
}

}  // namespace
}  // namespace zandrel
