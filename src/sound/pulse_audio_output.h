#pragma once

#include <map>
#include <memory>
#include <string>

#include "audio_output.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace zandrel {

// Playback streams on a PulseAudio server (or PipeWire's PulseAudio service), in the format the
// voices are built for, with buffers sized to each device's period (pulse_stream_buffer.h). One
// connection serves every open stream; it is made by the first Open and dropped with the last
// Close, so that a server that has gone away is looked for afresh.
class PulseAudioOutput final : public AudioOutput {
 public:
  PulseAudioOutput() = default;
  ~PulseAudioOutput() override;
  PulseAudioOutput(const PulseAudioOutput&) = delete;
  PulseAudioOutput& operator=(const PulseAudioOutput&) = delete;

  std::uint32_t Open(int periodFrames, Fill fill) override;
  void Close(std::uint32_t device) override;
  // True once the stream or the connection has failed or ended: the server stopped or dropped us.
  bool Lost(std::uint32_t device) override;
  bool Records() const override { return false; }
  std::string Driver() const override { return streams.empty() ? "" : "pulseaudio"; }

 private:
  struct Stream {
    pa_stream* stream = nullptr;
    Fill fill;
  };

  bool Connect();
  void Disconnect();
  pa_stream* ConnectStream(int periodFrames, Stream& owner);

  pa_threaded_mainloop* loop = nullptr;
  pa_context* context = nullptr;
  std::map<std::uint32_t, std::unique_ptr<Stream>> streams;
  std::uint32_t lastDevice = 0;
};

}  // namespace zandrel
