// When the bank corks its device, over a fake output that plays only when the test pulls frames:
// a voice at a volume of 0 is as silent as a muted one, a game in play keeps its device awake
// only while its effects can be heard, and a volume raised over a corked device uncorks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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
constexpr std::int16_t kLevel = 1000;
constexpr std::size_t kEffectFrames = 2205;

LibrarySound Level(std::int16_t value, std::size_t frames) {
  LibrarySound sound{PcmHeader(1, 44100, 16), {}};
  for (std::size_t i = 0; i < frames; ++i) {
    sound.samples.push_back(static_cast<std::uint8_t>(value & 0xff));
    sound.samples.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
  }
  return sound;
}

using testing::WaitFor;

enum class Music { On, Off, AtZero };
enum class Game { Idle, Play, Paused };

const char* Name(Music music) {
  return music == Music::On ? "music on" : music == Music::Off ? "music off" : "music at 0 %";
}

const char* Name(Game game) {
  return game == Game::Idle ? "idle" : game == Game::Play ? "in play" : "paused";
}

class SoundBankCorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir);
    std::vector<LibrarySound> sounds(kSoundSlotCount, Level(0, 100));
    sounds[SlotIndex(SoundSlot::Music)] = Level(kLevel, 30000);
    sounds[SlotIndex(SoundSlot::PlayerFires)] = Level(kLevel, kEffectFrames);
    WriteSoundLibrary(library, sounds);
  }

  void TearDown() override {
    bank.reset();
    std::filesystem::remove_all(dir);
  }

  // A bank whose music plays as asked, with a shot fired in a game that runs.
  void Enter(Music music, int effects, Game game, std::size_t held = 0) {
    bank.reset();
    auto owned = std::make_unique<FakeAudioOutput>();
    owned->heldFrames = held;
    output = owned.get();
    DeviceTimings timings;
    timings.musicPeriod = kMusicPeriod;
    timings.playPeriod = kPlayPeriod;
    // Only news wakes the watcher: it never looks by itself within a test.
    timings.watch = std::chrono::seconds(10);
    bank = std::make_unique<SoundBank>(std::move(owned), timings);
    bank->LoadSoundLibrary(library);
    bank->AttachSoundLibrary();
    bank->SetVolumes(music == Music::AtZero ? 0 : 50, effects);
    bank->PlayLooped(SoundSlot::Music);
    if (music == Music::Off) bank->SetMuted(SoundSlot::Music, true);
    period = kMusicPeriod;
    if (game == Game::Idle) return;
    bank->SetGameRunning(true);
    period = kPlayPeriod;
    ASSERT_TRUE(WaitFor([&] { return output->OpenPeriods() == std::vector<int>{kPlayPeriod}; }));
    bank->PlayOnce(SoundSlot::PlayerFires);
    if (game == Game::Paused) bank->SetGamePaused(true);
  }

  // Plays as a sound server would, long enough for the shot to end and the silence after it to
  // drain; says whether the device has been corked.
  bool PlayOut() {
    for (int i = 0; i < 10 && !Corked(); ++i) {
      output->Pull(period, static_cast<std::size_t>(period));
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return Corked();
  }

  bool Corked() {
    const std::vector<std::string> log = output->Log();
    const std::string cork = "cork " + std::to_string(period);
    const std::string uncork = "uncork " + std::to_string(period);
    const auto last = std::find_if(log.rbegin(), log.rend(), [&](const std::string& line) {
      return line == cork || line == uncork;
    });
    return last != log.rend() && *last == cork;
  }

  std::string dir = ::testing::TempDir() + "sound_bank_cork_test_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::string library = dir + "/library.sdl";
  FakeAudioOutput* output = nullptr;
  std::unique_ptr<SoundBank> bank;
  int period = kMusicPeriod;
};

// Nothing audible: corked, and a corked device mixes nothing. A game in play stays awake while
// its next shot could be heard.
TEST_F(SoundBankCorkTest, TheDeviceIsCorkedExactlyWhileNothingCanBeHeard) {
  struct Case {
    Music music;
    int effects;
    Game game;
    bool corked;
  };
  const Case cases[] = {
      {Music::On, 0, Game::Idle, false},      {Music::On, 50, Game::Idle, false},
      {Music::On, 0, Game::Play, false},      {Music::On, 50, Game::Play, false},
      {Music::On, 0, Game::Paused, false},    {Music::On, 50, Game::Paused, false},
      {Music::Off, 0, Game::Idle, true},      {Music::Off, 50, Game::Idle, true},
      {Music::Off, 0, Game::Play, true},      {Music::Off, 50, Game::Play, false},
      {Music::Off, 0, Game::Paused, true},    {Music::Off, 50, Game::Paused, true},
      {Music::AtZero, 0, Game::Idle, true},   {Music::AtZero, 50, Game::Idle, true},
      {Music::AtZero, 0, Game::Play, true},   {Music::AtZero, 50, Game::Play, false},
      {Music::AtZero, 0, Game::Paused, true}, {Music::AtZero, 50, Game::Paused, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.music)) + ", effects at " + std::to_string(c.effects) + " %, " +
                 Name(c.game));
    Enter(c.music, c.effects, c.game);
    EXPECT_EQ(PlayOut(), c.corked);
    EXPECT_EQ(output->Pull(period, 16).empty(), c.corked) << "a corked device mixes nothing";
    EXPECT_EQ(output->OpenPeriods(), std::vector<int>{period}) << "corked, never closed";
  }
}

// A cork drops what the server holds: a device whose server holds more than two periods is
// corked only once what it holds of the last sound has played out.
TEST_F(SoundBankCorkTest, TheDeviceCorksOnlyOnceWhatTheServerHoldsHasPlayedOut) {
  Enter(Music::Off, 50, Game::Paused, 8 * kPlayPeriod);
  // The shot sounds in the first three periods, then eight of silence fill what is held.
  for (int i = 0; i < 3 + 8; ++i) {
    output->Pull(kPlayPeriod, kPlayPeriod);
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(Corked()) << "corked while the server still held the shot";
  output->Pull(kPlayPeriod, kPlayPeriod);
  EXPECT_TRUE(WaitFor([&] { return Corked(); }));
}

// A volume raised over a corked device uncorks it when it makes something audible: the music
// goes on at its new level, a game in play hears its next shot; a paused game with nothing
// sounding stays corked.
TEST_F(SoundBankCorkTest, RaisingAVolumeUncorksTheDeviceOnceSomethingCanBeHeard) {
  struct Case {
    const char* what;
    Music music;
    Game game;
    int musicAfter;
    int effectsAfter;
    bool uncorked;
    int heard;  // once a volume's fade has ended, with a shot fired in play
  };
  const Case cases[] = {
      {"music raised, idle", Music::AtZero, Game::Idle, 100, 0, true, kLevel},
      {"effects raised in play", Music::Off, Game::Play, 0, 100, true, kLevel},
      {"effects raised in play over music at 0 %", Music::AtZero, Game::Play, 0, 100, true, kLevel},
      {"effects raised in a paused game", Music::Off, Game::Paused, 0, 100, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(c.music, 0, c.game);
    ASSERT_TRUE(PlayOut());
    bank->SetVolumes(c.musicAfter, c.effectsAfter);
    if (c.uncorked) {
      ASSERT_TRUE(WaitFor([&] { return !Corked(); }));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    EXPECT_EQ(Corked(), !c.uncorked);
    if (c.game == Game::Play) bank->PlayOnce(SoundSlot::PlayerFires);
    const std::size_t frames = kGainRampFrames + 1;
    const std::vector<std::int16_t> out = output->Pull(period, frames);
    EXPECT_EQ(out.empty() ? 0 : out[2 * (frames - 1)], c.heard);
  }
}

}  // namespace
}  // namespace zandrel
