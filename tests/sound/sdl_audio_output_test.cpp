// SDL's driver walk on SDL's own drivers: a disk driver whose file cannot be written loads and
// then opens no device, as ALSA does on a desktop whose sound server is gone; the next driver
// must still mix through the game's fill.
#include "sound/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace zandrel {
namespace {

TEST(SdlAudioOutputTest, TheDriverAfterOneThatOpensNoDeviceStillCallsTheFill) {
  unsetenv("SDL_AUDIODRIVER");
  setenv("SDL_DISKAUDIOFILE", "/nonexistent-directory/out.raw", 1);
  SdlAudioOutput output({"disk", "dummy"});
  std::atomic<std::size_t> framesAsked{0};
  const std::uint32_t device = output.Open(512, [&](std::int16_t* out, std::size_t frames) {
    std::fill(out, out + frames * 2, std::int16_t{0});
    framesAsked += frames;
  });
  ASSERT_NE(device, 0u);
  EXPECT_EQ(output.Driver(), "dummy");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (framesAsked == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GT(framesAsked.load(), 0u);
  output.Close(device);
  unsetenv("SDL_DISKAUDIOFILE");
}

// With no sound server, ALSA's PulseAudio plugin fails to connect at every try; the bank says
// so in a line of its own, and ALSA's lines are kept off stderr.
TEST(SdlAudioOutputTest, AlsaSaysNothingOfItsOwnWhenItOpensNoDevice) {
  unsetenv("SDL_AUDIODRIVER");
  setenv("PULSE_SERVER", "unix:/nonexistent-directory/native", 1);
  SdlAudioOutput output({"alsa"});
  ::testing::internal::CaptureStderr();
  const std::uint32_t device = output.Open(512, [](std::int16_t* out, std::size_t frames) {
    std::fill(out, out + frames * 2, std::int16_t{0});
  });
  const std::string said = ::testing::internal::GetCapturedStderr();
  if (device != 0) output.Close(device);
  unsetenv("PULSE_SERVER");
  EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
}

}  // namespace
}  // namespace zandrel
