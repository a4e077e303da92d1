// Voices built from 16-bit sounds at the device rate skip SDL's converter; they must play
// exactly as the converter would make them. Long sounds play from their file, exactly as the
// same sound held in memory.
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

// A stereo sound a little over two of the stretches a file is read in, whose samples run over the
// whole 16-bit range in an order that no two neighbouring frames share.
std::vector<std::int16_t> LongStereo() {
  std::vector<std::int16_t> values(2 * (2 * kSourceFrames + 1234));
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = static_cast<std::int16_t>((i * 40503u) % 65536u - 32768u);
  }
  return values;
}

class StreamedVoiceTest : public testing::TestWithParam<Level> {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir);
    header.pan = GetParam().pan;
    header.volume = GetParam().volume;
    WriteSoundLibrary(path, {{PcmHeader(1, 44100, 16), {1, 2}}, {header, Samples(LongStereo())}});
    SoundLibrary library;
    library.LoadSoundLibrary(path, 1);
    offset = library.Sound(1).offset;
    header = library.Sound(1).header;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Mixes `frames` frames of the voice onto silence.
  static std::vector<std::int32_t> Mixed(SoundVoice& voice, std::size_t frames) {
    std::vector<std::int32_t> mix(frames * kDeviceChannels);
    MixVoice(voice, mix.data(), frames);
    return mix;
  }

  static std::vector<std::int16_t> Copied(SoundVoice& voice, std::size_t frames) {
    std::vector<std::int16_t> out(frames * kDeviceChannels, 99);
    CopyVoice(voice, out.data(), frames);
    return out;
  }

  std::string dir = testing::TempDir() + "sound_voice_test_" +
                    std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    std::to_string(GetParam().pan) + "_" + std::to_string(GetParam().volume);
  std::string path = dir + "/library.sdl";
  SoundHeader header = PcmHeader(2, 44100, 16);
  std::uint64_t offset = 0;
};

// Requests of every awkward size: inside one stretch, across the stretches, across the loop's
// seam, copied alone, and a muted stretch that moves on without being read.
TEST_P(StreamedVoiceTest, MixesExactlyAsTheVoiceHeldInMemory) {
  SoundVoice held = BuildVoice(header, Samples(LongStereo()));
  SoundVoice streamed = StreamVoice(header, path, offset);
  ASSERT_TRUE(streamed.source != nullptr);
  EXPECT_EQ(streamed.FrameCount(), held.FrameCount());
  EXPECT_EQ(streamed.peak, held.peak);
  for (SoundVoice* voice : {&held, &streamed}) voice->playing = voice->looping = true;
  const std::size_t sizes[] = {1, 7, 4096, kSourceFrames - 1, 2, kSourceFrames + 3, 100000, 512};
  for (int round = 0; round < 3; ++round) {
    for (std::size_t size : sizes) {
      SCOPED_TRACE(testing::Message()
                   << "round " << round << ", " << size << " frames at " << held.position);
      ASSERT_EQ(Mixed(streamed, size), Mixed(held, size));
      ASSERT_EQ(streamed.position, held.position);
    }
    ASSERT_EQ(Copied(streamed, 3000), Copied(held, 3000));
    for (SoundVoice* voice : {&held, &streamed}) voice->muted = round == 1;
  }
}

TEST_P(StreamedVoiceTest, PlaysOnceToItsEndAndStops) {
  SoundVoice held = BuildVoice(header, Samples(LongStereo()));
  SoundVoice streamed = StreamVoice(header, path, offset);
  for (SoundVoice* voice : {&held, &streamed}) voice->playing = true;
  const std::size_t frames = held.FrameCount() + 500;
  EXPECT_EQ(Copied(streamed, frames), Copied(held, frames));
  EXPECT_FALSE(streamed.playing);
}

INSTANTIATE_TEST_SUITE_P(Levels, StreamedVoiceTest,
                         testing::Values(Level{0, 0}, Level{0, -600}, Level{-2500, -300},
                                         Level{10000, 0}));

class StreamedVoiceFileTest : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string dir = testing::TempDir() + "sound_voice_file_test_" +
                    testing::UnitTest::GetInstance()->current_test_info()->name();
  std::string path = dir + "/library.sdl";
};

// A file cut short while its sound plays costs only the frames it no longer holds.
TEST_F(StreamedVoiceFileTest, FramesTheFileNoLongerHoldsAreSilent) {
  const std::vector<std::int16_t> values = LongStereo();
  SoundHeader header = PcmHeader(2, 44100, 16);
  header.dataSize = static_cast<std::int32_t>(values.size() * sizeof(std::int16_t));
  WriteSoundLibrary(path, {{header, Samples(values)}});
  SoundVoice voice = StreamVoice(header, path, 8 + SoundHeader::kSize);
  const std::size_t kept = kSourceFrames + 100;
  std::filesystem::resize_file(path, 8 + SoundHeader::kSize + kept * kFrameBytes);
  voice.playing = true;
  std::vector<std::int16_t> out(voice.FrameCount() * kDeviceChannels, 99);
  CopyVoice(voice, out.data(), voice.FrameCount());
  std::vector<std::int16_t> expected(values.begin(),
                                     values.begin() + static_cast<long>(kept * kDeviceChannels));
  expected.resize(values.size(), 0);
  EXPECT_EQ(out, expected);
}

TEST_F(StreamedVoiceFileTest, RefusesWhatBuildVoiceRefuses) {
  SoundHeader stereo = PcmHeader(2, 44100, 16);
  stereo.dataSize = 4096;
  WriteSoundLibrary(path, {{stereo, Samples(LongStereo())}});
  SoundHeader panned = stereo;
  panned.pan = 10001;
  SoundHeader loud = stereo;
  loud.volume = 1;
  SoundHeader empty = stereo;
  empty.dataSize = 3;
  const std::pair<SoundHeader, const char*> cases[] = {
      {PcmHeader(1, 44100, 16), "CreateSoundBuffer Failed"},
      {PcmHeader(2, 22050, 16), "CreateSoundBuffer Failed"},
      {empty, "CreateSoundBuffer Failed"},
      {panned, "SetPan Failed"},
      {loud, "SetVolume Failed"},
  };
  for (auto [h, message] : cases) {
    SCOPED_TRACE(message);
    if (h.dataSize == 0) h.dataSize = stereo.dataSize;
    try {
      StreamVoice(h, path, 8 + SoundHeader::kSize);
      ADD_FAILURE() << "built";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
  try {
    StreamVoice(stereo, dir + "/gone.sdl", 8 + SoundHeader::kSize);
    ADD_FAILURE() << "built";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), "Cannot open file " + dir + "/gone.sdl");
  }
}

}  // namespace
}  // namespace zandrel
