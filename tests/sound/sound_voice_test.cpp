// Voices built from 16-bit sounds at the device rate skip SDL's converter; they must play
// exactly as the converter would make them.
#include "sound/sound_voice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace zandrel {
namespace {

// Every 7th 16-bit value, both extremes included.
std::vector<std::int16_t> Values() {
  std::vector<std::int16_t> values;
  for (int v = -32768; v <= 32767; v += 7) values.push_back(static_cast<std::int16_t>(v));
  values.push_back(32767);
  return values;
}

std::vector<std::uint8_t> Samples(const std::vector<std::int16_t>& values) {
  std::vector<std::uint8_t> bytes(values.size() * sizeof(std::int16_t));
  std::memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}

// The same values as 32-bit float samples, each exactly the 16-bit value over full scale.
std::vector<std::uint8_t> FloatSamples(const std::vector<std::int16_t>& values) {
  std::vector<std::uint8_t> bytes(values.size() * sizeof(float));
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float f = values[i] / 32768.0f;
    std::memcpy(&bytes[i * sizeof f], &f, sizeof f);
  }
  return bytes;
}

// What a voice plays from its start to its end, copied out alone and mixed onto silence.
struct Played {
  std::vector<std::int16_t> copied;
  std::vector<std::int32_t> mixed;
};

Played Play(SoundVoice& voice) {
  Played played{std::vector<std::int16_t>(voice.FrameCount() * kDeviceChannels),
                std::vector<std::int32_t>(voice.FrameCount() * kDeviceChannels)};
  voice.playing = true;
  voice.position = 0;
  CopyVoice(voice, played.copied.data(), voice.FrameCount());
  voice.playing = true;
  voice.position = 0;
  MixVoice(voice, played.mixed.data(), voice.FrameCount());
  return played;
}

struct Level {
  int pan, volume;
};

class DirectVoiceTest : public testing::TestWithParam<Level> {};

// Float samples always pass through the converter, and a 16-bit sample over full scale is exact
// in float, so the float twin of a sound is the reference for the direct path.
TEST_P(DirectVoiceTest, MatchesTheConverterSampleForSample) {
  const std::vector<std::int16_t> values = Values();
  for (int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    SoundHeader direct = PcmHeader(channels, 44100, 16);
    SoundHeader reference = PcmHeader(channels, 44100, 32);
    reference.formatTag = SoundHeader::kFloat;
    direct.pan = reference.pan = GetParam().pan;
    direct.volume = reference.volume = GetParam().volume;
    SoundVoice voice = BuildVoice(direct, Samples(values));
    SoundVoice expected = BuildVoice(reference, FloatSamples(values));
    ASSERT_EQ(voice.FrameCount(), values.size() / channels);
    const Played played = Play(voice);
    const Played wanted = Play(expected);
    EXPECT_EQ(played.copied, wanted.copied);
    EXPECT_EQ(played.mixed, wanted.mixed);
    EXPECT_EQ(voice.peak, expected.peak);
    // A mono sound at the centre keeps its one channel: both would carry the same samples.
    EXPECT_EQ(voice.channels, channels == 1 && GetParam().pan == 0 ? 1 : 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, DirectVoiceTest,
                         testing::Values(Level{0, 0}, Level{0, -600}, Level{1000, -100},
                                         Level{-2500, -300}, Level{10000, 0}, Level{0, -10000}));

TEST(SoundVoiceTest, PeakIsTheLoudestSampleOfEitherChannel) {
  SoundHeader header = PcmHeader(2, 44100, 16);
  const SoundVoice voice = BuildVoice(header, Samples({100, -2000, 300, 1999}));
  EXPECT_EQ(voice.peak, 2000);
  EXPECT_EQ(voice.FrameCount(), 2u);
}

}  // namespace
}  // namespace zandrel
