// The bank's device over a fake output that plays only when the test pulls frames: the period
// sized to what plays, the switch at the start and end of a game, and a device lost at each
// point (while idle, during a game, during the switch) and found again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "fake_audio_output.h"
#include "sound/sound_bank.h"

#include "wait_for.h"

namespace zandrel {
namespace {

using testing::FakeAudioOutput;
using Log = std::vector<std::string>;
using Periods = std::vector<int>;

// The test library's two sounds: the first stands for the music, the second for an effect.
constexpr SoundSlot kMusicSlot = SoundSlot::EnemyFires;
constexpr SoundSlot kEffectSlot = SoundSlot::PlayerHit;
constexpr int kEffectLevel = 1000;
constexpr std::size_t kEffectFrames = 2205;

LibrarySound Mono(const std::vector<std::int16_t>& values) {
  LibrarySound sound{PcmHeader(1, 44100, 16), {}};
  for (std::int16_t v : values) {
    sound.samples.push_back(static_cast<std::uint8_t>(v & 0xff));
    sound.samples.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
  }
  return sound;
}

// 1, 2, 3 …: every sample tells how far the music has played.
LibrarySound Ramp(int length) {
  std::vector<std::int16_t> values(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i)
    values[static_cast<std::size_t>(i)] = static_cast<int16_t>(i + 1);
  return Mono(values);
}

LibrarySound Level(std::int16_t value, std::size_t frames) {
  return Mono(std::vector<std::int16_t>(frames, value));
}

using testing::WaitFor;

class SoundBankDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir);
    WriteSoundLibrary(library, {Ramp(30000), Level(kEffectLevel, kEffectFrames)});
    DeviceTimings timings;
    timings.musicPeriod = 4096;
    timings.playPeriod = 1024;
    timings.watch = std::chrono::milliseconds(2);
    timings.retry = std::chrono::milliseconds(40);
    Build(timings);
  }

  void Build(const DeviceTimings& timings, bool serverUp = true,
             DeviceStart start = DeviceStart::Required) {
    bank.reset();
    auto owned = std::make_unique<FakeAudioOutput>();
    output = owned.get();
    if (!serverUp) output->StopServer();
    bank = std::make_unique<SoundBank>(std::move(owned), timings, start);
    bank->LoadSoundLibrary(library);
    bank->AttachSoundLibrary();
  }

  void TearDown() override {
    bank.reset();
    std::filesystem::remove_all(dir);
  }

  // The left channel of what the device of that period plays next.
  int Refused() {
    int refused = 0;
    for (const std::string& line : output->Log()) refused += line.rfind("refused", 0) == 0;
    return refused;
  }

  std::vector<int> Play(int period, std::size_t frames) {
    const std::vector<std::int16_t> out = output->Pull(period, frames);
    std::vector<int> left;
    for (std::size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
    return left;
  }

  // Waits until the device of that period is the only one and plays.
  bool OnlyOpen(int period) {
    return WaitFor([&] {
      return output->OpenPeriods() == Periods{period} &&
             output->SettledPeriods() == Periods{period};
    });
  }

  void StartGame() {
    bank->StopSound(kMusicSlot);
    bank->SetGameRunning(true);
    bank->PlayOnce(kEffectSlot);
  }

  std::string dir = ::testing::TempDir() + "sound_bank_device_test_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::string library = dir + "/library.sdl";
  FakeAudioOutput* output = nullptr;
  std::unique_ptr<SoundBank> bank;
};

std::vector<int> Counting(int first, std::size_t count) {
  std::vector<int> values(count);
  for (std::size_t i = 0; i < count; ++i) values[i] = first + static_cast<int>(i);
  return values;
}

TEST_F(SoundBankDeviceTest, StartOpensTheShortPeriodBeforeClosingTheLongOne) {
  EXPECT_EQ(output->Log(), (Log{"open 4096"}));
  bank->PlayLooped(kMusicSlot);
  EXPECT_EQ(Play(4096, 4096), Counting(1, 4096));
  bank->SetGameRunning(true);
  // From the start of the game the long device, while it is still open, mixes nothing.
  const std::vector<int> tail = Play(4096, 512);
  EXPECT_TRUE(tail.empty() || tail == std::vector<int>(512, 0));
  bank->StopSound(kMusicSlot);
  // The watcher may look before the start sound is asked for; the game's start alone must keep
  // it from closing the long device with nothing to follow it.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  bank->PlayOnce(kEffectSlot);
  ASSERT_TRUE(OnlyOpen(1024));
  EXPECT_EQ(output->Log(), (Log{"open 4096", "open 1024", "close 4096"}));
  EXPECT_EQ(Play(1024, 1024), std::vector<int>(1024, kEffectLevel))
      << "the start sound plays from its first frame";
}

TEST_F(SoundBankDeviceTest, ADriverThatHoldsOneDeviceClosesTheOldOneFirst) {
  output->HoldOneDevice();
  StartGame();
  ASSERT_TRUE(OnlyOpen(1024));
  EXPECT_EQ(output->Log(), (Log{"open 4096", "refused 1024", "close 4096", "open 1024"}));
}

// Slot 3 at game over plays whole on the short device; the music it overlaps goes on from
// where the game stopped it, on the long device too.
TEST_F(SoundBankDeviceTest, GameOverSwitchesBackOnceTheLastEffectHasPlayed) {
  bank->PlayLooped(kMusicSlot);
  Play(4096, 4096);
  StartGame();
  ASSERT_TRUE(OnlyOpen(1024));
  Play(1024, 1024);
  bank->PlayOnce(kEffectSlot);
  bank->PlayLooped(kMusicSlot);
  bank->SetGameRunning(false);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(output->OpenPeriods(), Periods{1024}) << "the effect still sounds";
  std::vector<int> heard;
  for (int i = 0; i < 3; ++i) {
    const std::vector<int> part = Play(1024, 1024);
    heard.insert(heard.end(), part.begin(), part.end());
  }
  for (std::size_t i = 0; i < heard.size(); ++i) {
    const int music = 4097 + static_cast<int>(i);
    ASSERT_EQ(heard[i], music + (i < kEffectFrames ? kEffectLevel : 0)) << "frame " << i;
  }
  ASSERT_TRUE(OnlyOpen(4096));
  EXPECT_EQ(output->Log().back(), "close 1024");
  EXPECT_EQ(Play(4096, 100), Counting(4097 + 3072, 100));
}

// A sound server drops what a closing device still holds: the short device outlives the last
// mix of slot 3 by one look of the watcher, so that its end is heard.
TEST_F(SoundBankDeviceTest, GameOverKeepsTheShortDeviceWhileItsLastEffectIsHeard) {
  DeviceTimings timings{4096, 1024, std::chrono::milliseconds(50), std::chrono::milliseconds(40)};
  Build(timings);
  StartGame();
  ASSERT_TRUE(OnlyOpen(1024));
  bank->PlayOnce(kEffectSlot);
  bank->PlayLooped(kMusicSlot);
  bank->SetGameRunning(false);
  for (int i = 0; i < 3; ++i) Play(1024, 1024);
  const auto mixed = std::chrono::steady_clock::now();
  ASSERT_TRUE(WaitFor([&] { return output->OpenPeriods() == Periods{4096}; }));
  EXPECT_GE(std::chrono::steady_clock::now() - mixed, timings.watch)
      << "the short device closed as soon as the effect had been mixed";
}

TEST_F(SoundBankDeviceTest, ARecordingOutputKeepsItsOneDevice) {
  bank.reset();
  auto owned = std::make_unique<FakeAudioOutput>();
  owned->records = true;
  output = owned.get();
  bank = std::make_unique<SoundBank>(std::move(owned),
                                     DeviceTimings{4096, 1024, std::chrono::milliseconds(2)});
  bank->SetGameRunning(true);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  bank->SetGameRunning(false);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(output->Log(), (Log{"open 1024"}));
}

TEST(SoundBankDevice, NoDeviceAtCreationFailsAsBefore) {
  auto owned = std::make_unique<FakeAudioOutput>();
  owned->StopServer();
  try {
    SoundBank bank(std::move(owned));
    ADD_FAILURE() << "the bank opened without a device";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Failed to Create DirectSound");
  }
}

struct LossCase {
  const char* name;
  bool inGame;        // a game runs when the device is lost
  bool duringSwitch;  // the device is lost as the game starts
  int reopenedPeriod;
  bool musicResumes;
};

class DeviceLoss : public SoundBankDeviceTest, public ::testing::WithParamInterface<LossCase> {};

// While the device is away every request goes on quietly; it is tried again at once and then
// after a wait that doubles from the retry period and, once back, plays what should sound now:
// the music from where it was, and none of the effects asked for meanwhile. One line says the
// sound has gone and one that it is back.
TEST_P(DeviceLoss, RequestsGoOnQuietlyAndTheDeviceComesBackWithWhatShouldSound) {
  const LossCase& c = GetParam();
  ::testing::internal::CaptureStderr();
  bank->PlayLooped(kMusicSlot);
  Play(4096, 4096);
  if (c.inGame) {
    StartGame();
    ASSERT_TRUE(OnlyOpen(1024));
  }
  output->StopServer();
  const auto lostAt = std::chrono::steady_clock::now();
  if (c.duringSwitch) StartGame();
  bank->PlayOnce(kEffectSlot);
  bank->StopSound(SoundSlot::EnemyDestroyed);
  ASSERT_TRUE(WaitFor([&] { return output->OpenPeriods().empty(); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  output->StartServer();
  ASSERT_TRUE(OnlyOpen(c.reopenedPeriod));
  const double lostFor =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - lostAt).count();
  const int refused = Refused();
  EXPECT_GE(refused, 2);
  // Tries at 0, 1, 3, 7 … retry periods: at most log2(lost for / retry + 1) + 1 refusals.
  EXPECT_LE(refused, static_cast<int>(std::log2(lostFor / 0.040 + 1)) + 2)
      << "the wait between tries doubles";
  const std::vector<int> heard = Play(c.reopenedPeriod, 1000);
  EXPECT_EQ(heard, c.musicResumes ? Counting(4097, 1000) : std::vector<int>(1000, 0));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "zandrel: the audio output has gone; playing without sound until it is back\n"
            "zandrel: the audio output is back (fake)\n");
}

INSTANTIATE_TEST_SUITE_P(AtEachPoint, DeviceLoss,
                         ::testing::Values(LossCase{"WhileIdle", false, false, 4096, true},
                                           LossCase{"DuringAGame", true, false, 1024, false},
                                           LossCase{"DuringTheSwitch", false, true, 1024, false}),
                         [](const ::testing::TestParamInfo<LossCase>& info) {
                           return std::string(info.param.name);
                         });

// The file is rewritten in place: the descriptor the load opened reads what it holds now.
TEST_F(SoundBankDeviceTest, TheVoicesComeBackFromTheLibraryFileAsItIsNow) {
  bank->PlayLooped(kMusicSlot);
  WriteSoundLibrary(library, {Level(700, 30000), Level(kEffectLevel, kEffectFrames)});
  output->StopServer();
  ASSERT_TRUE(WaitFor([&] { return output->OpenPeriods().empty(); }));
  output->StartServer();
  ASSERT_TRUE(OnlyOpen(4096));
  EXPECT_EQ(Play(4096, 100), std::vector<int>(100, 700));
}

// A stereo sound as long as real music (1.2 MB), the left channel counting 1 … 20000 over and
// over (below the limiter's knee), the right one the same negated.
constexpr std::size_t kLongFrames = 300000;

int LongLevel(std::size_t frame) {
  return static_cast<int>(frame % 20000) + 1;
}

LibrarySound LongMusic() {
  LibrarySound music{PcmHeader(2, 44100, 16), {}};
  for (std::size_t i = 0; i < kLongFrames; ++i) {
    for (const int v : {LongLevel(i), -LongLevel(i)}) {
      music.samples.push_back(static_cast<std::uint8_t>(v & 0xff));
      music.samples.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
    }
  }
  return music;
}

// Such a sound plays frame for frame, through its seam, and on from where it was once a lost
// device is back. It is read as it plays: the test, which plays faster than real time, lets the
// reader catch up before each period.
TEST_F(SoundBankDeviceTest, ALongMusicPlaysFrameForFrame) {
  WriteSoundLibrary(library, {LongMusic(), Level(kEffectLevel, kEffectFrames)});
  bank->LoadSoundLibrary(library);
  bank->AttachSoundLibrary();
  bank->PlayLooped(kMusicSlot);
  std::size_t played = 0;
  auto expectNext = [&](std::size_t periods) {
    for (std::size_t p = 0; p < periods; ++p) {
      ASSERT_TRUE(WaitFor([&] { return bank->ReadAhead(); }));
      const std::vector<std::int16_t> out = output->Pull(4096, 4096);
      ASSERT_EQ(out.size(), 2 * 4096u);
      for (std::size_t i = 0; i < 4096; ++i, ++played) {
        const int expected = LongLevel(played % kLongFrames);
        ASSERT_EQ(out[2 * i], expected) << "frame " << played;
        ASSERT_EQ(out[2 * i + 1], -expected) << "frame " << played;
      }
    }
  };
  expectNext(80);  // once through and past the seam
  output->StopServer();
  ASSERT_TRUE(WaitFor([&] { return output->OpenPeriods().empty(); }));
  output->StartServer();
  ASSERT_TRUE(OnlyOpen(4096));
  expectNext(4);
}

// The mixing never reads the library file: the long music is read through the descriptor the
// load opened. A file replaced under its name after the load (a new file moved over it) plays
// the old one whole; one cut short in place plays what it still holds, then silence, and a loop
// starts again from its beginning.
TEST_F(SoundBankDeviceTest, ALongMusicPlaysWhatTheFileOpenedAtLoadHolds) {
  constexpr std::size_t kCut = 100000;
  struct Case {
    const char* name;
    bool looped;
    std::function<void()> change;
    std::function<int(std::size_t)> expected;
  };
  const Case cases[] = {
      {"replaced between load and attach", false,
       [&] {
         WriteSoundLibrary(library + ".new",
                           {Level(700, kLongFrames), Level(kEffectLevel, kEffectFrames)});
         std::filesystem::rename(library + ".new", library);
         bank->AttachSoundLibrary();
       },
       LongLevel},
      {"cut short in place once attached", true,
       [&] {
         bank->AttachSoundLibrary();
         std::filesystem::resize_file(library, 8 + SoundHeader::kSize + kCut * 4);
       },
       [](std::size_t frame) {
         return frame % kLongFrames < kCut ? LongLevel(frame % kLongFrames) : 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSoundLibrary(library, {LongMusic(), Level(kEffectLevel, kEffectFrames)});
    bank->LoadSoundLibrary(library);
    c.change();
    if (c.looped) {
      bank->PlayLooped(kMusicSlot);
    } else {
      bank->PlayOnce(kMusicSlot);
    }
    std::vector<int> heard;
    const std::size_t length = c.looped ? kLongFrames + 50000 : kLongFrames;
    while (heard.size() < length) {
      ASSERT_TRUE(WaitFor([&] { return bank->ReadAhead(); }));
      const std::vector<int> part = Play(4096, 4096);
      ASSERT_FALSE(part.empty());
      heard.insert(heard.end(), part.begin(), part.end());
    }
    for (std::size_t i = 0; i < length; ++i) ASSERT_EQ(heard[i], c.expected(i)) << "frame " << i;
  }
}

// A game the launcher starts silently plays on quietly and takes the output once it appears;
// it says so in one line, and the line about the sound going is the launcher's.
TEST_F(SoundBankDeviceTest, ASilentStartTakesTheOutputOnceItAppears) {
  DeviceTimings timings;
  timings.watch = std::chrono::milliseconds(2);
  timings.retry = std::chrono::milliseconds(20);
  ::testing::internal::CaptureStderr();
  Build(timings, false, DeviceStart::Later);
  bank->PlayLooped(kMusicSlot);
  bank->PlayOnce(kEffectSlot);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(output->OpenPeriods().empty());
  output->StartServer();
  ASSERT_TRUE(OnlyOpen(4096));
  EXPECT_GT(Play(4096, 4096).back(), 0) << "the music plays";
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "zandrel: the audio output is back (fake)\n");
}

// Quitting while the watcher waits on a server that does not answer gives the wait up.
TEST_F(SoundBankDeviceTest, QuittingDoesNotWaitForAnOpenThatHangs) {
  output->HoldOpens();
  output->StopServer();
  ASSERT_TRUE(WaitFor([&] { return output->HeldOpens() > 0; }));
  auto quit = std::async(std::launch::async, [&] { bank.reset(); });
  const bool quitted = quit.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  EXPECT_TRUE(quitted) << "the bank waited for the open to end";
  if (!quitted) output->ReleaseOpens();  // the old way: the hold ends the wait
}

bool Logged(FakeAudioOutput* output, const std::string& line) {
  return WaitFor([&] {
    const Log log = output->Log();
    return std::find(log.begin(), log.end(), line) != log.end();
  });
}

// Once what could be heard has played out, the device is corked (no mixing runs) and stays
// open; the next sound uncorks it and is heard from its first frame.
TEST_F(SoundBankDeviceTest, IdleWithNothingAudibleTheDeviceIsCorked) {
  bank->PlayLooped(kMusicSlot);
  Play(4096, 4096);
  bank->StopSound(kMusicSlot);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Play(4096, 4096), std::vector<int>(4096, 0));
  ASSERT_TRUE(Logged(output, "cork 4096"));
  EXPECT_TRUE(Play(4096, 4096).empty()) << "a corked device mixes nothing";
  bank->PlayOnce(kEffectSlot);
  ASSERT_TRUE(Logged(output, "uncork 4096"));
  EXPECT_EQ(Play(4096, 100), std::vector<int>(100, kEffectLevel));
  EXPECT_EQ(output->OpenPeriods(), Periods{4096});
}

// A running game's device never rests, so that the next shot is heard at once; paused, it is
// corked once the last effect has played out, not closed, and uncorked as the game goes on.
TEST_F(SoundBankDeviceTest, APausedGameCorksTheGamesDeviceOnceItsLastEffectHasEnded) {
  StartGame();
  ASSERT_TRUE(OnlyOpen(1024));
  ASSERT_EQ(Play(1024, 1024), std::vector<int>(1024, kEffectLevel));
  for (int i = 0; i < 5; ++i) Play(1024, 1024);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const Log played = output->Log();
  EXPECT_EQ(std::count(played.begin(), played.end(), "cork 1024"), 0)
      << "corked while the game runs";
  bank->SetGamePaused(true);
  ASSERT_TRUE(Logged(output, "cork 1024"));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(output->OpenPeriods(), Periods{1024}) << "the game's device stays open";
  bank->SetGamePaused(false);
  ASSERT_TRUE(Logged(output, "uncork 1024"));
  bank->PlayOnce(kEffectSlot);
  EXPECT_EQ(Play(1024, 1024), std::vector<int>(1024, kEffectLevel));
}

// The music switched off or turned down to 0 %: corked; switched on or turned up again, the
// music goes on from where it would be had it played unheard all along.
TEST_F(SoundBankDeviceTest, SilencedMusicCorksTheDeviceAndMovesOnWhileCorked) {
  struct Case {
    const char* what;
    std::function<void(SoundBank&, bool)> silence;
    int fade;  // frames until the music is back at its full level
  };
  const Case cases[] = {
      {"muted", [](SoundBank& b, bool on) { b.SetMuted(kMusicSlot, on); }, 0},
      // The test's music plays in an effect's slot.
      {"at a volume of 0", [](SoundBank& b, bool on) { b.SetVolumes(100, on ? 0 : 100); },
       kGainRampFrames},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    bank->PlayLooped(kMusicSlot);
    Play(4096, 4096);
    c.silence(*bank, true);
    // A fade down takes a period of its own before the silence counts.
    const int mixedPeriods = c.fade > 0 ? 5 : 4;
    for (int i = 2; i < mixedPeriods; ++i) Play(4096, 4096);
    // The watcher may cork as the last period is mixed, with the time it woke at: the time
    // corked is counted from before that period.
    const auto mixed = std::chrono::steady_clock::now();
    Play(4096, 4096);
    ASSERT_TRUE(Logged(output, "cork 4096"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    c.silence(*bank, false);
    const double corkedFor =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - mixed).count();
    ASSERT_TRUE(Logged(output, "uncork 4096"));
    const std::vector<int> heard = Play(4096, static_cast<std::size_t>(c.fade) + 1);
    ASSERT_EQ(heard.size(), static_cast<std::size_t>(c.fade) + 1);
    // The periods mixed, then about the 100 ms corked (the clocks differ by a little) and at
    // most the time since the last mix (and a little for the watcher's start), on the ramp of
    // 30000 frames.
    const int earliest = mixedPeriods * 4096 + static_cast<int>(0.09 * 44100) + 1 + c.fade;
    const int latest =
        mixedPeriods * 4096 + static_cast<int>((corkedFor + 0.01) * 44100) + 1 + c.fade;
    ASSERT_LT(latest, 30000);
    EXPECT_GE(heard.back(), earliest);
    EXPECT_LE(heard.back(), latest);
  }
}

// An output that tells of a loss is not looked at: the watcher sleeps until the news, a request,
// the game's start or end, or the end of the game's last effect.
TEST_F(SoundBankDeviceTest, TheWatcherWakesForNewsAndNotOnALoop) {
  DeviceTimings timings;
  timings.watch = std::chrono::hours(1);
  timings.retry = std::chrono::milliseconds(20);
  timings.outlast = std::chrono::milliseconds(20);
  Build(timings);
  output->reportsLoss = true;
  auto open = [&](int period) {
    return WaitFor([&] { return output->OpenPeriods() == Periods{period}; });
  };
  bank->PlayLooped(kMusicSlot);
  StartGame();
  ASSERT_TRUE(open(1024)) << "switched at the game's start";
  for (int i = 0; i < 3; ++i) Play(1024, 1024);
  bank->PlayLooped(kMusicSlot);
  bank->SetGameRunning(false);
  Play(1024, 1024);
  ASSERT_TRUE(open(4096)) << "switched back after the game's last effect";
  const std::size_t opened = output->Log().size();
  output->StopServer();
  output->StartServer();
  ASSERT_TRUE(WaitFor([&] { return output->Log().size() > opened + 1; }));
  ASSERT_TRUE(open(4096)) << "opened again after the loss";
  const int asked = output->LostAsked();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(output->LostAsked(), asked) << "looked at while nothing happened";
}

// A sound server that takes its time to answer holds up the watcher only: every request and
// the game's start return while the device is still being opened.
TEST_F(SoundBankDeviceTest, RequestsDoNotWaitForADeviceThatIsSlowToOpen) {
  bank->PlayLooped(kMusicSlot);
  output->HoldOpens();
  output->StopServer();
  ASSERT_TRUE(WaitFor([&] { return output->OpenPeriods().empty(); }));
  output->StartServer();
  StartGame();
  bank->PlayOnce(kEffectSlot);
  bank->PlayLooped(kMusicSlot);
  bank->SetGameRunning(false);
  bank->AttachSoundLibrary();
  output->ReleaseOpens();
  EXPECT_TRUE(OnlyOpen(4096));
}

}  // namespace
}  // namespace zandrel
