// The music's and the effects' volume in the mix, over a fake device that plays only when the
// test pulls frames: each setting scales its own group alone, 0 % is silence, and a change fades
// over a few milliseconds while the sound goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fake_audio_output.h"
#include "sound/sound_bank.h"

namespace zandrel {
namespace {

using testing::FakeAudioOutput;

constexpr int kPeriod = 4096;
constexpr std::int16_t kShotLevel = 2000;
constexpr std::int16_t kMusicLevel = 3000;

LibrarySound Mono(const std::vector<std::int16_t>& values) {
  LibrarySound sound{PcmHeader(1, 44100, 16), {}};
  for (std::int16_t v : values) {
    sound.samples.push_back(static_cast<std::uint8_t>(v & 0xff));
    sound.samples.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
  }
  return sound;
}

LibrarySound Level(std::int16_t value, std::size_t frames) {
  return Mono(std::vector<std::int16_t>(frames, value));
}

// 1, 2, 3 …: every sample tells how far the music has played.
LibrarySound Counting(int length) {
  std::vector<std::int16_t> values(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i)
    values[static_cast<std::size_t>(i)] = static_cast<int16_t>(i + 1);
  return Mono(values);
}

// A library of the game's ten slots: the player's shot at its level, the music as given, and
// silence in the other slots.
std::vector<LibrarySound> Library(const LibrarySound& music) {
  std::vector<LibrarySound> sounds(kSoundSlotCount, Level(0, 100));
  sounds[SlotIndex(SoundSlot::PlayerFires)] = Level(kShotLevel, 3 * kPeriod);
  sounds[SlotIndex(SoundSlot::Music)] = music;
  return sounds;
}

class SoundVolumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir);
    auto owned = std::make_unique<FakeAudioOutput>();
    output = owned.get();
    // The watcher looks rarely: the one device of the music's period is all these tests use.
    DeviceTimings timings;
    timings.musicPeriod = kPeriod;
    timings.watch = std::chrono::milliseconds(10000);
    bank = std::make_unique<SoundBank>(std::move(owned), timings);
  }

  void TearDown() override {
    bank.reset();
    std::filesystem::remove_all(dir);
  }

  void Attach(const LibrarySound& music) {
    WriteSoundLibrary(library, Library(music));
    bank->LoadSoundLibrary(library);
    bank->AttachSoundLibrary();
  }

  // The left channel of what the device plays next.
  std::vector<int> Play(std::size_t frames) {
    const std::vector<std::int16_t> out = output->Pull(kPeriod, frames);
    std::vector<int> left;
    for (std::size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
    return left;
  }

  int LevelOf(SoundSlot slot, int musicPercent, int effectsPercent) {
    bank->SetVolumes(musicPercent, effectsPercent);
    slot == SoundSlot::Music ? bank->PlayLooped(slot) : bank->PlayOnce(slot);
    const std::vector<int> heard = Play(64);
    bank->StopSound(slot);
    EXPECT_EQ(heard, std::vector<int>(64, heard.front())) << "a steady level stays steady";
    return heard.front();
  }

  std::string dir = ::testing::TempDir() + "sound_volume_test_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::string library = dir + "/library.sdl";
  FakeAudioOutput* output = nullptr;
  std::unique_ptr<SoundBank> bank;
};

TEST_F(SoundVolumeTest, EffectsAtZeroLeaveAShotSilentWhileTheMusicPlaysOn) {
  struct Case {
    const char* what;
    int effects;
    bool setBeforeAttach;
    int expected;  // each frame, while the shot plays over the music
  };
  const Case cases[] = {
      {"full effects", 100, false, kMusicLevel + kShotLevel},
      {"effects off", 0, false, kMusicLevel},
      {"effects off before the library is attached", 0, true, kMusicLevel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    if (c.setBeforeAttach) bank->SetVolumes(100, c.effects);
    Attach(Level(kMusicLevel, 4 * kPeriod));
    if (!c.setBeforeAttach) bank->SetVolumes(100, c.effects);
    bank->PlayLooped(SoundSlot::Music);
    bank->PlayOnce(SoundSlot::PlayerFires);
    EXPECT_EQ(Play(kPeriod), std::vector<int>(kPeriod, c.expected));
    bank->StopSound(SoundSlot::Music);
    const int shotAlone = c.effects == 0 ? 0 : kShotLevel;
    EXPECT_EQ(Play(kPeriod), std::vector<int>(kPeriod, shotAlone)) << "the shot alone";
  }
}

// Each setting scales its own group, and every step down is quieter than the one before; the
// lowest step still sounds, and 0 % is silence.
TEST_F(SoundVolumeTest, EachStepLowersItsOwnGroupOnly) {
  Attach(Level(kMusicLevel, 4 * kPeriod));
  struct Group {
    const char* what;
    SoundSlot slot;
    int full;
  };
  const Group groups[] = {{"music", SoundSlot::Music, kMusicLevel},
                          {"effects", SoundSlot::PlayerFires, kShotLevel}};
  for (const Group& g : groups) {
    SCOPED_TRACE(g.what);
    const bool music = g.slot == SoundSlot::Music;
    int louder = g.full + 1;
    for (int percent = 100; percent >= 0; percent -= 10) {
      SCOPED_TRACE(percent);
      const int level = LevelOf(g.slot, music ? percent : 100, music ? 100 : percent);
      EXPECT_LT(level, louder);
      if (percent == 100) {
        EXPECT_EQ(level, g.full);
      } else if (percent == 10) {
        EXPECT_GT(level, 0) << "the lowest step still sounds";
      } else if (percent == 0) {
        EXPECT_EQ(level, 0);
      }
      // The other group's setting leaves this one alone.
      EXPECT_EQ(LevelOf(g.slot, music ? percent : 0, music ? 0 : percent), level);
      louder = level;
    }
  }
}

// Turning the music down and up again fades it each time within a few milliseconds, with no
// jump between two frames; under the silence the music goes on, so it comes back where it would
// have been and not from its start.
TEST_F(SoundVolumeTest, AChangeFadesWithoutAClickAndTheMusicKeepsItsTime) {
  Attach(Counting(20000));
  bank->PlayLooped(SoundSlot::Music);
  std::vector<int> heard = Play(1000);
  bank->SetVolumes(0, 100);
  const std::vector<int> down = Play(1000);
  bank->SetVolumes(100, 100);
  const std::vector<int> up = Play(1000);
  heard.insert(heard.end(), down.begin(), down.end());
  heard.insert(heard.end(), up.begin(), up.end());

  // A sample of the music rises by 1 a frame; a fade of a full level over the ramp moves it by
  // at most its level / kGainRampFrames more.
  const int largestStep = 1 + 3000 / kGainRampFrames + 1;
  for (std::size_t i = 1; i < heard.size(); ++i) {
    ASSERT_LE(std::abs(heard[i] - heard[i - 1]), largestStep) << "frame " << i;
  }
  EXPECT_GT(down.front(), 0) << "the fade begins at the level before it";
  for (std::size_t i = kGainRampFrames; i < down.size(); ++i) {
    ASSERT_EQ(down[i], 0) << "frame " << i << " of the fade out";
  }
  for (std::size_t i = kGainRampFrames; i < up.size(); ++i) {
    ASSERT_EQ(up[i], 2001 + static_cast<int>(i)) << "frame " << i << " of the fade in";
  }
}

}  // namespace
}  // namespace zandrel
