#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "audio_output.h"

struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;

namespace zandrel {

struct PulseLibrary;

// The library our PulseAudio stream opens when it first connects.
inline constexpr const char* kPulseLibrarySoname = "libpulse.so.0";

// Playback streams on a PulseAudio server (or PipeWire's PulseAudio service), in the format the
// voices are built for, with buffers sized to each device's period (pulse_stream_buffer.h). One
// connection serves every open stream; it is made by the first Open and dropped with the last
// Close, so that a server that has gone away is looked for afresh. A server that takes longer
// than `answerTime` to connect or to make a stream (a stopped process, a wedged daemon) is taken
// for absent and stuck. A libpulse that cannot be opened, or lacks a function, counts as no
// server at all; its reason is told once on the standard error.
class PulseAudioOutput final : public AudioOutput {
 public:
  enum class Progress { Pending, Done, Failed };

  // The tests give another library's soname.
  explicit PulseAudioOutput(std::chrono::milliseconds answerTime = std::chrono::seconds(2),
                            std::string library = kPulseLibrarySoname);
  ~PulseAudioOutput() override;
  PulseAudioOutput(const PulseAudioOutput&) = delete;
  PulseAudioOutput& operator=(const PulseAudioOutput&) = delete;

  std::uint32_t Open(int periodFrames, Fill fill) override;
  void Close(std::uint32_t device) override;
  // True once the stream or the connection has failed or ended: the server stopped or dropped us.
  bool Lost(std::uint32_t device) override;
  bool Records() const override { return false; }
  std::string Driver() const override { return streams.empty() ? "" : "pulseaudio"; }
  void Cork(std::uint32_t device, bool corked) override;
  // Asks the server where it reads, then rewrites what it has not read yet but the last few ms.
  void Rewrite(std::uint32_t device, Rewind rewind) override;
  std::size_t HeldFrames(std::uint32_t device) const override;
  std::size_t UnplayedFrames(std::uint32_t device) override;
  void OnLoss(std::function<void()> call) override;
  bool ReportsLoss() const override { return true; }
  bool ServerStuck() const override { return stuck; }
  void GiveUp() override;

 private:
  struct Stream {
    const PulseLibrary* pulse = nullptr;
    pa_stream* stream = nullptr;
    int period = 0;
    Fill fill;
    Rewind rewind;
    pa_operation* timing = nullptr;  // the server's answer a rewrite waits for
  };

  static void ContextChanged(pa_context* context, void* output);
  static void StreamChanged(pa_stream* stream, void* output);
  static void WriteStream(pa_stream* stream, std::size_t bytes, void* owner);
  static void TimingKnown(pa_stream* stream, int success, void* owner);
  static void Answered(pa_stream* stream, int success, void* output);
  void TellLoss();
  bool Await(const std::function<Progress()>& progress);
  bool OpenLibrary();
  bool Connect();
  void Disconnect();
  pa_stream* ConnectStream(int periodFrames, Stream& owner);

  const std::chrono::milliseconds answerTime;
  const std::string library;
  std::unique_ptr<PulseLibrary> pulse;  // loaded by the first Connect
  bool libraryFailureTold = false;
  std::mutex loopMutex;  // guards `loop` against GiveUp from another thread
  pa_threaded_mainloop* loop = nullptr;
  std::atomic<bool> givenUp = false;
  bool stuck = false;
  std::mutex lossMutex;
  std::function<void()> lost;
  pa_context* context = nullptr;
  std::map<std::uint32_t, std::unique_ptr<Stream>> streams;
  std::uint32_t lastDevice = 0;
};

}  // namespace zandrel
