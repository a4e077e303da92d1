// The choice of output on a desktop, over two fake outputs standing for our PulseAudio stream
// and SDL's drivers: ours first, SDL's when ours finds no server (but not when it finds one that
// is stuck), SDL alone when the user names a driver, and the choice made again once every
// device is closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fake_audio_output.h"
#include "sound/desktop_audio_output.h"

namespace zandrel {
namespace {

using testing::FakeAudioOutput;
using Log = std::vector<std::string>;

void Silence(std::int16_t* /*out*/, std::size_t /*frames*/) {}

class DesktopAudioOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("SDL_AUDIODRIVER");
    auto ownPulse = std::make_unique<FakeAudioOutput>();
    auto ownSdl = std::make_unique<FakeAudioOutput>();
    ownPulse->name = "pulseaudio";
    ownSdl->name = "alsa";
    pulse = ownPulse.get();
    sdl = ownSdl.get();
    output = std::make_unique<DesktopAudioOutput>(std::move(ownPulse), std::move(ownSdl));
  }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

  FakeAudioOutput* pulse = nullptr;
  FakeAudioOutput* sdl = nullptr;
  std::unique_ptr<DesktopAudioOutput> output;
};

TEST_F(DesktopAudioOutputTest, OursFirstAndEveryDeviceOfARunOnTheSameOutput) {
  const std::uint32_t music = output->Open(8192, Silence);
  ASSERT_NE(music, 0u);
  EXPECT_EQ(output->Driver(), "pulseaudio");
  // A switch opens the next device before it closes the last: both go to our stream.
  const std::uint32_t play = output->Open(512, Silence);
  ASSERT_NE(play, 0u);
  output->Close(music);
  EXPECT_EQ(pulse->Log(), (Log{"open 8192", "open 512", "close 8192"}));
  // A rewrite goes to the output of the device, and to none once it is closed.
  pulse->rewrites = true;
  output->Rewrite(play, [](std::size_t) { return std::size_t{0}; });
  output->Rewrite(music, [](std::size_t) { return std::size_t{0}; });
  EXPECT_EQ(pulse->RewritesAsked(), 1);
  EXPECT_TRUE(sdl->Log().empty());
  EXPECT_FALSE(output->Lost(play));
  pulse->StopServer();
  EXPECT_TRUE(output->Lost(play));
  output->Close(play);
  EXPECT_EQ(output->Driver(), "");
}

TEST_F(DesktopAudioOutputTest, SdlWhenOursFindsNoServerAndOursAgainOnceItIsBack) {
  pulse->StopServer();
  const std::uint32_t first = output->Open(8192, Silence);
  ASSERT_NE(first, 0u);
  EXPECT_EQ(output->Driver(), "alsa");
  // While SDL's device plays, the next one goes there too, even with the server back.
  pulse->StartServer();
  const std::uint32_t second = output->Open(512, Silence);
  output->Close(first);
  output->Close(second);
  EXPECT_EQ(sdl->Log(), (Log{"open 8192", "open 512", "close 8192", "close 512"}));
  // With nothing open the choice is made afresh: the server that came back is ours again.
  const std::uint32_t third = output->Open(8192, Silence);
  ASSERT_NE(third, 0u);
  EXPECT_EQ(output->Driver(), "pulseaudio");
  EXPECT_EQ(pulse->Log(), (Log{"refused 8192", "open 8192"}));
}

TEST_F(DesktopAudioOutputTest, NoOutputAtAllOpensNothingAndIsTriedAgain) {
  pulse->StopServer();
  sdl->StopServer();
  EXPECT_EQ(output->Open(8192, Silence), 0u);
  EXPECT_EQ(output->Driver(), "");
  sdl->StartServer();
  EXPECT_NE(output->Open(8192, Silence), 0u);
  EXPECT_EQ(pulse->Log(), (Log{"refused 8192", "refused 8192"}));
  EXPECT_EQ(output->Driver(), "alsa");
}

// ALSA reaches a stuck PulseAudio server through its plugin and waits half a minute for it.
TEST_F(DesktopAudioOutputTest, AStuckServerIsNotAskedForAgainThroughSdl) {
  pulse->StopServer();
  pulse->stuck = true;
  EXPECT_EQ(output->Open(8192, Silence), 0u);
  EXPECT_TRUE(output->ServerStuck());
  EXPECT_TRUE(sdl->Log().empty());
  EXPECT_EQ(output->Driver(), "");
}

// A program that ends while our stream waits on a server goes no further.
TEST_F(DesktopAudioOutputTest, OnceGivenUpSdlIsNotTried) {
  pulse->StopServer();
  output->GiveUp();
  EXPECT_EQ(output->Open(8192, Silence), 0u);
  EXPECT_TRUE(sdl->Log().empty());
}

TEST_F(DesktopAudioOutputTest, ADriverTheUserNamesMeansSdlAlone) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  sdl->records = true;
  EXPECT_TRUE(output->Records());
  ASSERT_NE(output->Open(512, Silence), 0u);
  EXPECT_TRUE(pulse->Log().empty());
  EXPECT_EQ(sdl->Log(), (Log{"open 512"}));
}

}  // namespace
}  // namespace zandrel
