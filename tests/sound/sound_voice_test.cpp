// Voices built from 16-bit sounds at the device rate skip SDL's converter; they must come out
// exactly as the converter would make them.
#include "sound/sound_voice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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

std::vector<std::int16_t> Frames(const SoundVoice& voice) {
  std::vector<std::int16_t> out(voice.frames.size() / sizeof(std::int16_t));
  std::memcpy(out.data(), voice.frames.data(), voice.frames.size());
  return out;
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
    const SoundVoice voice = BuildVoice(direct, Samples(values));
    const SoundVoice expected = BuildVoice(reference, FloatSamples(values));
    ASSERT_EQ(voice.FrameCount(), values.size() / channels);
    EXPECT_EQ(Frames(voice), Frames(expected));
    EXPECT_EQ(voice.peak, expected.peak);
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
