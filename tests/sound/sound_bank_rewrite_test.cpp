// The bank taking back what a device has mixed and mixing it again, over a fake output that
// rewrites when the test says so: a request made after its frames were mixed is heard from the
// rewrite point on, the voices go on from exactly where they stood there, and nothing is taken
// back further than the mixing keeps.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fake_audio_output.h"
#include "sound/sound_bank.h"

#include "wait_for.h"

namespace zandrel {
namespace {

using testing::FakeAudioOutput;

constexpr int kMusicPeriod = 4096;
constexpr int kPlayPeriod = 1024;
constexpr int kRampLength = 3000;
constexpr std::size_t kMusicFrames = 20 * kRampLength;
constexpr std::int16_t kShot = 1000;
constexpr std::size_t kShotFrames = 4000;

LibrarySound Mono(const std::function<std::int16_t(std::size_t)>& value, std::size_t frames) {
  LibrarySound sound{PcmHeader(1, 44100, 16), {}};
  for (std::size_t i = 0; i < frames; ++i) {
    const std::int16_t v = value(i);
    sound.samples.push_back(static_cast<std::uint8_t>(v & 0xff));
    sound.samples.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
  }
  return sound;
}

// The music at frame `at` of its loop: every sample tells where it comes from.
int MusicAt(std::size_t at) {
  return static_cast<int>(at % kRampLength) + 1;
}

using testing::WaitFor;

class SoundBankRewriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir);
    std::vector<LibrarySound> sounds(kSoundSlotCount, Mono([](std::size_t) { return 0; }, 100));
    sounds[SlotIndex(SoundSlot::Music)] =
        Mono([](std::size_t i) { return static_cast<std::int16_t>(MusicAt(i)); }, kMusicFrames);
    sounds[SlotIndex(SoundSlot::PlayerFires)] =
        Mono([](std::size_t) { return kShot; }, kShotFrames);
    WriteSoundLibrary(library, sounds);
    Start();
  }

  void TearDown() override {
    bank.reset();
    std::filesystem::remove_all(dir);
  }

  // A bank playing the music on its idle device, which has been asked for a rewrite once.
  void Start() {
    bank.reset();
    auto owned = std::make_unique<FakeAudioOutput>();
    owned->rewrites = true;
    output = owned.get();
    DeviceTimings timings;
    timings.musicPeriod = kMusicPeriod;
    timings.playPeriod = kPlayPeriod;
    timings.watch = std::chrono::seconds(10);
    bank = std::make_unique<SoundBank>(std::move(owned), timings);
    bank->LoadSoundLibrary(library);
    bank->AttachSoundLibrary();
    bank->PlayLooped(SoundSlot::Music);
    ASSERT_TRUE(WaitFor([&] { return output->RewritesAsked() > 0; }));
  }

  // The left channel of `frames` frames pulled from the device of `period`, a period at a time
  // as a sound server asks.
  std::vector<int> Play(std::size_t frames, int period = kMusicPeriod) {
    std::vector<int> left;
    while (left.size() < frames) {
      const std::size_t pull = std::min(frames - left.size(), static_cast<std::size_t>(period));
      const std::vector<std::int16_t> out = output->Pull(period, pull);
      if (out.empty()) return left;
      for (std::size_t i = 0; i < pull; ++i) left.push_back(out[2 * i]);
    }
    return left;
  }

  // Once the bank has asked for a rewrite since `asked` asks, takes back up to `frames`.
  std::size_t RewriteAfter(int asked, std::size_t frames) {
    if (!WaitFor([&] { return output->RewritesAsked() > asked; })) return 0;
    return output->TakeBack(kMusicPeriod, frames);
  }

  std::string dir = ::testing::TempDir() + "sound_bank_rewrite_test_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::string library = dir + "/library.sdl";
  FakeAudioOutput* output = nullptr;
  std::unique_ptr<SoundBank> bank;
};

// What each request makes of the frames mixed again from the rewrite point `at` on; checked from
// `from` frames after it (a volume fades in over a ramp).
struct RequestCase {
  const char* name;
  std::function<void(SoundBank&)> request;
  std::function<int(std::size_t at)> expected;
  std::size_t from = 0;
};

TEST_F(SoundBankRewriteTest, ARequestIsHeardFromTheRewritePointOn) {
  const std::vector<RequestCase> cases = {
      {"a shot", [](SoundBank& b) { b.PlayOnce(SoundSlot::PlayerFires); },
       [](std::size_t at) { return MusicAt(at) + kShot; }},
      {"the music stopped", [](SoundBank& b) { b.StopSound(SoundSlot::Music); },
       [](std::size_t) { return 0; }},
      {"the music muted", [](SoundBank& b) { b.SetMuted(SoundSlot::Music, true); },
       [](std::size_t) { return 0; }},
      {"the music at 0 %", [](SoundBank& b) { b.SetVolumes(0, 100); },
       [](std::size_t) { return 0; }, kGainRampFrames},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::vector<int> before = Play(kMusicPeriod);
    ASSERT_EQ(before.size(), static_cast<std::size_t>(kMusicPeriod));
    for (std::size_t i = 0; i < before.size(); ++i) ASSERT_EQ(before[i], MusicAt(i)) << i;
    const int asked = output->RewritesAsked();
    c.request(*bank);
    // Taken back to a block's start: the newest three blocks of 256 frames.
    ASSERT_EQ(RewriteAfter(asked, 1000), 768u);
    const std::size_t at = kMusicPeriod - 768;
    const std::vector<int> again = Play(2048);
    ASSERT_EQ(again.size(), 2048u);
    for (std::size_t i = c.from; i < again.size(); ++i) {
      ASSERT_EQ(again[i], c.expected(at + i)) << "frame " << i << " after the rewrite point";
    }
  }
}

// A request made between the taking back and the mixing again takes effect at the rewrite
// point too, and a voice that plays on is neither repeated nor skipped.
TEST_F(SoundBankRewriteTest, ARequestDuringTheRewriteTakesEffectAtItsPoint) {
  Play(kMusicPeriod);
  ASSERT_EQ(output->TakeBack(kMusicPeriod, 2048), 2048u);
  bank->PlayOnce(SoundSlot::PlayerFires);
  const std::vector<int> again = Play(kMusicPeriod);
  ASSERT_EQ(again.size(), static_cast<std::size_t>(kMusicPeriod));
  for (std::size_t i = 0; i < again.size(); ++i) {
    ASSERT_EQ(again[i], MusicAt(2048 + i) + (i < kShotFrames ? kShot : 0)) << i;
  }
}

TEST_F(SoundBankRewriteTest, NothingIsTakenBackFurtherThanTheRewriteLimit) {
  Play(3 * kRewriteFrames);
  const int asked = output->RewritesAsked();
  bank->PlayOnce(SoundSlot::PlayerFires);
  ASSERT_EQ(RewriteAfter(asked, 10 * kRewriteFrames), kRewriteFrames);
  const std::vector<int> again = Play(16);
  ASSERT_EQ(again.size(), 16u);
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i], MusicAt(2 * kRewriteFrames + i) + kShot) << i;
  }
  // Only what has been mixed since can be taken back now.
  EXPECT_EQ(output->TakeBack(kMusicPeriod, 10 * kRewriteFrames), 16u);
}

// The game's device takes back only what it has mixed itself, nothing of the music's device that
// played before it.
TEST_F(SoundBankRewriteTest, ADeviceTakesBackOnlyWhatItMixed) {
  Play(kMusicPeriod);
  bank->StopSound(SoundSlot::Music);
  bank->SetGameRunning(true);
  ASSERT_TRUE(WaitFor([&] { return output->OpenPeriods() == std::vector<int>{kPlayPeriod}; }));
  const int asked = output->RewritesAsked();
  bank->PlayOnce(SoundSlot::PlayerFires);
  ASSERT_TRUE(WaitFor([&] { return output->RewritesAsked() > asked; }));
  EXPECT_EQ(output->TakeBack(kPlayPeriod, kRewriteFrames), 0u);
  const std::vector<int> shot = Play(1000, kPlayPeriod);
  ASSERT_EQ(shot.size(), 1000u);
  EXPECT_EQ(shot.front(), kShot);
  EXPECT_EQ(output->TakeBack(kPlayPeriod, kRewriteFrames), 1000u);
}

// A closing device's server drops what it has not played yet: the music that plays on when a game
// ends goes on on the music's device from where it was heard, not from where it was mixed.
TEST_F(SoundBankRewriteTest, TheNextDeviceGoesOnFromWhatTheClosingOneHadPlayed) {
  bank->SetGameRunning(true);
  ASSERT_TRUE(WaitFor([&] { return output->OpenPeriods() == std::vector<int>{kPlayPeriod}; }));
  ASSERT_EQ(Play(kMusicPeriod, kPlayPeriod).back(), MusicAt(kMusicPeriod - 1));
  output->unplayed = 1000;
  bank->SetGameRunning(false);
  ASSERT_TRUE(WaitFor([&] { return output->OpenPeriods() == std::vector<int>{kMusicPeriod}; }));
  const std::vector<int> next = Play(16);
  ASSERT_EQ(next.size(), 16u);
  // Back to a block's start: the newest three blocks of 256 frames.
  for (std::size_t i = 0; i < next.size(); ++i) EXPECT_EQ(next[i], MusicAt(kMusicPeriod - 768 + i));
}

}  // namespace
}  // namespace zandrel
