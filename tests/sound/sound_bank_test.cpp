// The bank on SDL's disk driver, whose output file is the real mix in the device format
// (16-bit stereo at 44.1 kHz). The driver plays in real time, so the tones are short.
#include "sound/sound_bank.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zandrel {
namespace {

// Samples widened from 16 bits to int, so that taking the magnitude of −32768 or comparing against
// a sum stays in range.
struct Frame {
  int left;
  int right;
};

// A stretch of output in which something sounded.
struct Segment {
  // Index of the first sounding frame in the whole output. The mute test subtracts these to
  // measure a silence.
  std::size_t start;
  std::vector<Frame> frames;
};

// Packs the values as 16-bit mono at 44.1 kHz, low byte first: −30000 is 0x8AD0 and goes in as D0,
// 8A. Rate and width match the device, so the tests can compare output with input value for value.
LibrarySound MonoSound(const std::vector<std::int16_t>& values, int pan = 0, int volume = 0) {
  LibrarySound sound{PcmHeader(1, 44100, 16), {}};
  for (std::int16_t v : values) {
    sound.samples.push_back(static_cast<std::uint8_t>(v & 0xff));
    sound.samples.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
  }
  sound.header.pan = pan;
  sound.header.volume = volume;
  return sound;
}

// 1, 2, 3 …: every sample tells where in the sound it comes from.
LibrarySound Ramp(int length) {
  std::vector<std::int16_t> values(static_cast<std::size_t>(length));
  // Counting from 1 matters: a zero sample would look like silence to Segments and split the
  // sound. The length has to stay within 32767 for the values to fit 16 bits.
  for (int i = 0; i < length; ++i)
    values[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
  return MonoSound(values);
}

// A constant tone. The length is seconds times 44100, so 0.03 s gives 1323 frames.
LibrarySound Level(std::int16_t value, double seconds, int pan = 0, int volume = 0) {
  return MonoSound(std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 44100), value), pan,
                   volume);
}

// The bank plays whatever library it holds: these tests address its sounds by place.
constexpr SoundSlot Slot(std::size_t place) {
  // No range check, so a test can also name a slot beyond the library.
  return static_cast<SoundSlot>(place);
}

// The device plays on while the test sleeps: 40 ms is about 1764 frames. The exact number depends
// on scheduling and buffering, so tests derive it from the output.
void Wait(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Gives each test its own directory, output file and bank. A test attaches sounds, makes requests
// with waits between them, then collects the output once at the end, which destroys the bank.
class SoundBankTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir);
    // Both variables have to be set before the bank is made, since SDL reads them when it starts
    // audio and opens the device. The last argument overwrites what an earlier test in the same
    // process left there.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    bank = std::make_unique<SoundBank>();
  }

  void TearDown() override {
    // The device lets go of its output file before the directory is removed. When Output has
    // already destroyed the bank, this reset does nothing.
    bank.reset();
    std::filesystem::remove_all(dir);
  }

  // The whole route from samples to playable voices: write the file, load it, build the voices.
  // Tests that need a failure between the steps call them separately.
  void Attach(const std::vector<LibrarySound>& sounds) {
    WriteSoundLibrary(library, sounds);
    bank->LoadSoundLibrary(library);
    bank->AttachSoundLibrary();
  }

  // Closes the device and returns what it played.
  std::vector<Frame> Output() {
    // The device must be closed before the file is read, or the tail of the mix could still be
    // unwritten. The pointer is null from here on, so a test can make no more requests.
    bank.reset();
    std::ifstream in(output, std::ios::binary);
    std::vector<Frame> frames;
    std::int16_t pair[2];
    // Reads one 4-byte stereo frame at a time; an incomplete frame at the end fails the read and
    // is dropped.
    while (in.read(reinterpret_cast<char*>(pair), sizeof pair))
      frames.push_back({pair[0], pair[1]});
    return frames;
  }

  // Splits the output at fully silent frames. Left levels 0, 0, 5, 6, 0, 7 with a silent right
  // channel give two segments, one starting at 2 with two frames and one at 5 with one.
  std::vector<Segment> Segments() {
    const std::vector<Frame> frames = Output();
    std::vector<Segment> segments;
    bool inside = false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      // One audible channel is enough: a sound panned hard left has zeros on the right throughout.
      const bool sounding = frames[i].left != 0 || frames[i].right != 0;
      if (sounding && !inside) segments.push_back({i, {}});
      if (sounding) segments.back().frames.push_back(frames[i]);
      inside = sounding;
    }
    return segments;
  }

  // Must be declared before the two paths below, whose initializers use it. The test's name keeps
  // tests out of each other's files.
  std::string dir = testing::TempDir() + "sound_bank_test_" +
                    testing::UnitTest::GetInstance()->current_test_info()->name();
  std::string output = dir + "/output.raw";
  std::string library = dir + "/library.sdl";
  std::unique_ptr<SoundBank> bank;
};

// True when the frames run n, n + 1, n + 2 … on both channels.
bool Counts(const std::vector<Frame>& frames, std::size_t from, std::size_t to, int first) {
  // The range is half open and has to lie within the frames. An empty range passes, so callers
  // check sizes where that matters.
  for (std::size_t i = from; i < to; ++i) {
    const int expected = first + static_cast<int>(i - from);
    if (frames[i].left != expected || frames[i].right != expected) return false;
  }
  return true;
}

TEST_F(SoundBankTest, PlayOnceCutsTheRunningSoundOffAndStartsItAgain) {
  Attach({Ramp(4410)});
  bank->PlayOnce(Slot(0));
  // The sound lasts 100 ms, so the second request arrives while the first play is still running.
  Wait(40);
  bank->PlayOnce(Slot(0));
  Wait(200);
  const std::vector<Segment> segments = Segments();
  // A single segment means not one silent frame lay between the cut and the restart.
  ASSERT_EQ(segments.size(), 1u);
  const std::vector<Frame>& f = segments[0].frames;
  // 1 … k, then at once 1 … 4410, then silence.
  ASSERT_GT(f.size(), 4410u);
  // The last 4410 frames are the complete second play, so what precedes them is the part of the
  // first that was heard. A total of 6174 frames would give k = 1764.
  const std::size_t k = f.size() - 4410;
  EXPECT_LT(k, 4410u);
  EXPECT_TRUE(Counts(f, 0, k, 1));
  EXPECT_TRUE(Counts(f, k, f.size(), 1));
}

TEST_F(SoundBankTest, StoppedLoopResumesAtTheSampleWhereItStopped) {
  // Half a second long, so the two stretches of play end well before the loop would wrap and
  // disturb the count.
  Attach({Ramp(22050)});
  bank->PlayLooped(Slot(0));
  Wait(60);
  bank->StopSound(Slot(0));
  Wait(60);
  bank->PlayLooped(Slot(0));
  Wait(60);
  bank->StopSound(Slot(0));
  Wait(30);
  const std::vector<Segment> segments = Segments();
  ASSERT_EQ(segments.size(), 2u);
  const std::vector<Frame>& first = segments[0].frames;
  const std::vector<Frame>& second = segments[1].frames;
  EXPECT_TRUE(Counts(first, 0, first.size(), 1)) << "a voice that never played starts at 1";
  // If the first stretch ended after 2646 frames, the second has to open with 2647.
  EXPECT_TRUE(Counts(second, 0, second.size(), static_cast<int>(first.size()) + 1));
}

TEST_F(SoundBankTest, LoopWrapsToItsStartWithoutAGap) {
  // A 10 ms loop, so 80 ms holds several rounds; more than three are required below.
  Attach({Ramp(441)});
  bank->PlayLooped(Slot(0));
  Wait(80);
  bank->StopSound(Slot(0));
  Wait(20);
  const std::vector<Segment> segments = Segments();
  ASSERT_EQ(segments.size(), 1u);
  const std::vector<Frame>& f = segments[0].frames;
  ASSERT_GT(f.size(), 3 * 441u);
  for (std::size_t i = 0; i < f.size(); ++i) {
    // Frame 440 carries 441 and frame 441 carries 1 again. A repeated, skipped or silent frame at
    // the wrap would shift the count.
    ASSERT_EQ(f[i].left, static_cast<int>(i % 441) + 1) << "frame " << i;
  }
}

TEST_F(SoundBankTest, MutedVoiceKeepsPlayingSilently) {
  Attach({Ramp(22050)});
  bank->PlayLooped(Slot(0));
  Wait(50);
  bank->SetMuted(Slot(0), true);
  Wait(50);
  bank->SetMuted(Slot(0), false);
  Wait(50);
  bank->StopSound(Slot(0));
  Wait(20);
  const std::vector<Segment> segments = Segments();
  ASSERT_EQ(segments.size(), 2u);
  const Segment& before = segments[0];
  const Segment& after = segments[1];
  // The voice went on counting through the silence: it resumes one frame per silent frame later.
  const std::size_t gap = after.start - (before.start + before.frames.size());
  EXPECT_GT(gap, 0u);
  // With 2205 frames heard and 2205 silent, the voice has to come back at 4411. A mute that paused
  // it would bring it back at 2206.
  EXPECT_TRUE(Counts(after.frames, 0, after.frames.size(),
                     static_cast<int>(before.frames.size() + gap) + 1));
}

// The music switch mutes a slot; rebuilding the voices must not turn the music back on.
TEST_F(SoundBankTest, MuteOutlastsARebuild) {
  Attach({Level(1000, 0.02), Level(2000, 0.02)});
  bank->SetMuted(Slot(1), true);
  bank->LoadSoundLibrary(library);
  bank->AttachSoundLibrary();
  // The muted slot is played as well: had the mute been lost, its 2000 would show up alone or as a
  // sum of 3000.
  bank->PlayOnce(Slot(1));
  bank->PlayOnce(Slot(0));
  Wait(60);
  const std::vector<Segment> segments = Segments();
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].frames.front().left, 1000);
  EXPECT_EQ(segments[0].frames.back().left, 1000);
}

TEST_F(SoundBankTest, TwoVoicesSoundTogether) {
  // The sum, 1300, is far below full scale, so the mix has to be exact addition.
  Attach({Level(1000, 0.1), Level(300, 0.1)});
  bank->PlayOnce(Slot(0));
  bank->PlayOnce(Slot(1));
  Wait(200);
  const std::vector<Frame> frames = Output();
  std::size_t together = 0;
  for (const Frame& f : frames) {
    if (f.left == 1300 && f.right == 1300) ++together;
    EXPECT_LE(f.left, 1300);
  }
  // Both requests can straddle one device buffer, no more.
  EXPECT_GE(together, 4410u - static_cast<std::size_t>(DeviceTimings{}.playPeriod));
}

TEST_F(SoundBankTest, LoudVoicesTogetherBendTowardsFullScaleWithoutWrapping) {
  // Each pair sums to ±60000, beyond 16 bits. Plain truncation would turn 60000 into −5536, which
  // the magnitude check in the loop below catches.
  Attach({Level(30000, 0.05), Level(30000, 0.05), Level(-30000, 0.05), Level(-30000, 0.05)});
  for (int slot : {0, 1}) bank->PlayOnce(Slot(slot));
  Wait(100);
  for (int slot : {2, 3}) bank->PlayOnce(Slot(slot));
  Wait(100);
  std::size_t high = 0, low = 0;
  for (const Frame& f : Output()) {
    if (f.left > 30000) ++high;
    if (f.left < -30000) ++low;
    ASSERT_TRUE(f.left == 0 || std::abs(f.left) >= 24000) << f.left;
  }
  // Each tone lasts 2205 frames; asking for 1500 leaves room for the two requests of a pair to
  // start in different device buffers.
  EXPECT_GT(high, 1500u);
  EXPECT_GT(low, 1500u);
}

TEST_F(SoundBankTest, PanAndVolumeScaleTheChannelsInHundredthsOfADecibel) {
  struct Case {
    // A positive pan weakens the left side, a negative one the right, and volume applies to both.
    // Pan 2000 with volume −600 gives 16000 × 0.5012 = 8019 on the right and a tenth of that, 802,
    // on the left.
    int pan, volume, left, right;
  };
  // Volume −600 is a factor 10^(−0.3); a pan of ±1000 takes 10 dB (×0.3162) off the other side.
  const Case cases[] = {{0, -600, 8019, 8019},
                        {1000, 0, 5060, 16000},
                        {-2000, 0, 16000, 1600},
                        {2000, -600, 802, 8019},
                        {-10000, -1200, 4019, 0}};
  std::vector<LibrarySound> sounds;
  for (const Case& c : cases) sounds.push_back(Level(16000, 0.03, c.pan, c.volume));
  Attach(sounds);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    bank->PlayOnce(Slot(i));
    // Longer than the 30 ms tone, so silence separates the cases and each becomes a segment of its
    // own.
    Wait(70);
  }
  const std::vector<Segment> segments = Segments();
  ASSERT_EQ(segments.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(segments[i].frames.size(), 1323u);
    for (const Frame& f : segments[i].frames) {
      ASSERT_NEAR(f.left, cases[i].left, 1);
      ASSERT_NEAR(f.right, cases[i].right, 1);
    }
  }
}

// Passes only if the request throws a runtime_error with exactly this text. Other exception types
// are not caught here and fail the test through the framework.
void ExpectMessage(const std::function<void()>& request, const char* message) {
  try {
    request();
    ADD_FAILURE() << "no error, expected " << message;
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), message);
  }
}

TEST_F(SoundBankTest, EveryRequestWithoutVoicesFails) {
  const char* message = "A library must be assigned to SoundLibrary";
  // The first round runs on a fresh bank, the second after an attach with nothing loaded. Slot 9
  // has to fail too: the lack of voices counts before the slot's range does.
  for (int round = 0; round < 2; ++round) {
    ExpectMessage([&] { bank->PlayOnce(Slot(0)); }, message);
    ExpectMessage([&] { bank->PlayLooped(Slot(9)); }, message);
    ExpectMessage([&] { bank->StopSound(Slot(9)); }, message);
    ExpectMessage([&] { bank->SetMuted(Slot(9), true); }, message);
    bank->AttachSoundLibrary();  // nothing loaded: still no voices
  }
}

TEST_F(SoundBankTest, FailedLoadLeavesTheVoicesPlaying) {
  Attach({Ramp(2205)});
  ExpectMessage([&] { bank->LoadSoundLibrary(dir + "/missing.sdl"); },
                ("Cannot open file " + dir + "/missing.sdl").c_str());
  // The voices were built by the earlier attach, so the failed load must not have touched them.
  bank->PlayOnce(Slot(0));
  bank->PlayOnce(Slot(5));  // beyond the library: ignored
  Wait(100);
  const std::vector<Segment> segments = Segments();
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].frames.size(), 2205u);
  EXPECT_TRUE(Counts(segments[0].frames, 0, 2205, 1));
}

TEST_F(SoundBankTest, VoicesThatCannotBeBuiltAreRefused) {
  LibrarySound wide = Ramp(100);
  wide.header = PcmHeader(1, 44100, 24);
  LibrarySound adpcm = Ramp(100);
  // Tag 2 is Microsoft ADPCM; the samples stay plain, so only the tag can cause the refusal.
  adpcm.header.formatTag = 2;
  LibrarySound misaligned = Ramp(100);
  // A mono 16-bit frame takes 2 bytes, so 3 contradicts the rest of the header.
  misaligned.header.blockAlign = 3;
  // Rates no sound card plays, and a sound longer than a minute: refused before the converter
  // sizes its block (a few bytes at 1 Hz would take gigabytes).
  const LibrarySound oneHertz{PcmHeader(1, 1, 16), std::vector<std::uint8_t>(300, 0)};
  const LibrarySound belowCards{PcmHeader(1, 3999, 16), std::vector<std::uint8_t>(300, 0)};
  // One byte per frame at 8000 Hz makes 61 seconds; 128 is the silent level of unsigned 8-bit
  // samples.
  const LibrarySound overAMinute{PcmHeader(1, 8000, 8), std::vector<std::uint8_t>(61 * 8000, 128)};
  const std::pair<LibrarySound, const char*> cases[] = {
      {wide, "CreateSoundBuffer Failed"},          {adpcm, "CreateSoundBuffer Failed"},
      {misaligned, "CreateSoundBuffer Failed"},    {oneHertz, "CreateSoundBuffer Failed"},
      {belowCards, "CreateSoundBuffer Failed"},    {overAMinute, "CreateSoundBuffer Failed"},
      {Level(1, 0.01, 10001, 0), "SetPan Failed"}, {Level(1, 0.01, -10001, 0), "SetPan Failed"},
      {Level(1, 0.01, 0, 1), "SetVolume Failed"},  {Level(1, 0.01, 0, -10001), "SetVolume Failed"},
  };
  for (const auto& [sound, message] : cases) {
    SCOPED_TRACE(message);
    // The sound at place 0 is good and the refused one follows it, so the attach fails after it
    // has had a valid sound to work on.
    WriteSoundLibrary(library, {Ramp(10), sound});
    bank->LoadSoundLibrary(library);
    ExpectMessage([&] { bank->AttachSoundLibrary(); }, message);
    // One bad sound leaves the bank without voices altogether, even for the good one.
    ExpectMessage([&] { bank->PlayOnce(Slot(0)); }, "A library must be assigned to SoundLibrary");
  }
}

TEST_F(SoundBankTest, OtherFormatsAreConvertedToTheDevice) {
  // Unsigned 8-bit samples centre on 128, so 192 is +64, and 64 / 128 × 32768 = 16384 at the
  // device.
  LibrarySound eightBit{PcmHeader(1, 22050, 8), std::vector<std::uint8_t>(1102, 128 + 64)};
  Attach({eightBit});
  bank->PlayOnce(Slot(0));
  Wait(100);
  const std::vector<Segment> segments = Segments();
  ASSERT_EQ(segments.size(), 1u);
  // Half the rate: twice the frames; +64 of 8 bits is half of full scale.
  EXPECT_NEAR(static_cast<double>(segments[0].frames.size()), 2204.0, 8.0);
  // Taken from the middle, away from the edges where resampling can bend the level.
  EXPECT_NEAR(segments[0].frames[segments[0].frames.size() / 2].left, 16384, 80);
}

TEST_F(SoundBankTest, AttachingAgainRebuildsFromTheFile) {
  Attach({Ramp(2205)});
  // No load comes between the two attaches, so the second has to obtain the samples again by
  // itself.
  bank->AttachSoundLibrary();
  bank->PlayOnce(Slot(0));
  Wait(100);
  const std::vector<Segment> segments = Segments();
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_TRUE(Counts(segments[0].frames, 0, 2205, 1));
}

}  // namespace
}  // namespace zandrel
