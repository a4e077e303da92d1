// Our PulseAudio stream against a server that accepts the connection and never answers (a
// stopped process, a wedged daemon): the open gives up, says the server is stuck, and a program
// that ends gives up at once. Without libpulse no server is asked, and the desktop falls back on
// SDL's drivers. The waits below are hang guards, far longer than the open may take.
#include "sound/pulse_audio_output.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "fake_audio_output.h"
#include "sound/desktop_audio_output.h"
#include "system/shared_library.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;

void Silence(std::int16_t* /*out*/, std::size_t /*frames*/) {}

// A socket that takes connections into its backlog and never reads them.
class SilentServer {
 public:
  explicit SilentServer(const std::string& path) {
    listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bound = bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            listen(listening, 16) == 0;
  }
  ~SilentServer() { close(listening); }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  bool bound = false;

 private:
  int listening = -1;
};

class PulseAudioOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir);
    setenv("PULSE_SERVER", ("unix:" + socketPath).c_str(), 1);
  }
  void TearDown() override {
    unsetenv("PULSE_SERVER");
    std::filesystem::remove_all(dir);
  }

  // Short: a socket name holds at most 108 bytes.
  std::string dir = "/tmp/zandrel-pulse-" + std::to_string(getpid());
  std::string socketPath = dir + "/native";
};

TEST_F(PulseAudioOutputTest, AServerThatNeverAnswersIsStuckAndNoneAtAllIsNot) {
  for (const bool listening : {true, false}) {
    SCOPED_TRACE(listening ? "a server that never answers" : "no server");
    std::filesystem::remove(socketPath);
    std::unique_ptr<SilentServer> server;
    if (listening) {
      server = std::make_unique<SilentServer>(socketPath);
      ASSERT_TRUE(server->bound);
    }
    PulseAudioOutput output(200ms);
    auto opened = std::async(std::launch::async, [&] { return output.Open(1024, Silence); });
    ASSERT_EQ(opened.wait_for(20s), std::future_status::ready);
    EXPECT_EQ(opened.get(), 0u);
    EXPECT_EQ(output.ServerStuck(), listening);
    EXPECT_EQ(output.Driver(), "");
  }
}

// Without libpulse the server is not even asked: a silent one would make the open stuck.
TEST_F(PulseAudioOutputTest, ALibpulseThatCannotBeOpenedCountsAsNoServerAndIsToldOnce) {
  SilentServer server(socketPath);
  ASSERT_TRUE(server.bound);
  PulseAudioOutput output(200ms, "libzandrel-missing.so.0");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(output.Open(1024, Silence), 0u);
  EXPECT_EQ(output.Open(1024, Silence), 0u);
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(output.ServerStuck());
  EXPECT_EQ(output.Driver(), "");
  EXPECT_EQ(told.rfind("zandrel: no PulseAudio output: ", 0), 0u) << told;
  EXPECT_NE(told.find("libzandrel-missing.so.0"), std::string::npos) << told;
  EXPECT_EQ(told.find('\n'), told.size() - 1) << told;
}

// A library of that name that is not libpulse. Its functions are looked up in the whole process,
// so this holds only where nothing else has brought libpulse in.
TEST_F(PulseAudioOutputTest, ALibraryWithoutLibpulsesFunctionsCountsAsNoServer) {
  if (SharedLibraryIsLoaded(kPulseLibrarySoname)) {
    GTEST_SKIP() << "libpulse is already in this process, linked by another library";
  }
  SilentServer server(socketPath);
  ASSERT_TRUE(server.bound);
  PulseAudioOutput output(200ms, "libm.so.6");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(output.Open(1024, Silence), 0u);
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(output.ServerStuck());
  EXPECT_NE(told.find("libm.so.6 has no pa_"), std::string::npos) << told;
}

// A system without libpulse plays through SDL's drivers, as one whose server is not running.
TEST_F(PulseAudioOutputTest, WithoutLibpulseTheDesktopPlaysThroughSdl) {
  SilentServer server(socketPath);
  ASSERT_TRUE(server.bound);
  unsetenv("SDL_AUDIODRIVER");
  auto ownSdl = std::make_unique<testing::FakeAudioOutput>();
  ownSdl->name = "alsa";
  testing::FakeAudioOutput* sdl = ownSdl.get();
  ::testing::internal::CaptureStderr();
  DesktopAudioOutput output(std::make_unique<PulseAudioOutput>(200ms, "libzandrel-missing.so.0"),
                            std::move(ownSdl));
  const std::uint32_t device = output.Open(8192, Silence);
  ::testing::internal::GetCapturedStderr();
  ASSERT_NE(device, 0u);
  EXPECT_EQ(output.Driver(), "alsa");
  EXPECT_FALSE(output.ServerStuck());
  output.Close(device);
  EXPECT_EQ(sdl->Log(), (std::vector<std::string>{"open 8192", "close 8192"}));
}

TEST_F(PulseAudioOutputTest, GivingUpEndsAWaitOnAServerThatNeverAnswers) {
  SilentServer server(socketPath);
  ASSERT_TRUE(server.bound);
  PulseAudioOutput output(std::chrono::minutes(10));
  auto opened = std::async(std::launch::async, [&] { return output.Open(1024, Silence); });
  std::this_thread::sleep_for(100ms);
  output.GiveUp();
  ASSERT_EQ(opened.wait_for(20s), std::future_status::ready);
  EXPECT_EQ(opened.get(), 0u);
  EXPECT_FALSE(output.ServerStuck());
  EXPECT_EQ(output.Open(1024, Silence), 0u);
}

}  // namespace
}  // namespace zandrel
