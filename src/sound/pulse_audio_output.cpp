#include "pulse_audio_output.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <utility>

#include "pulse_stream_buffer.h"
#include "sound_voice.h"

namespace zandrel {
namespace {

// What a desktop shows for the game in its sound settings and matches to its desktop entry.
constexpr const char* kApplicationName = "Zandrel";
constexpr const char* kStreamName = "Game sound";

void SignalContext(pa_context* /*context*/, void* loop) {
  pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

void SignalStream(pa_stream* /*stream*/, void* loop) {
  pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

// The server asks for `bytes`: the voices are mixed straight into its shared memory.
void WriteStream(pa_stream* stream, std::size_t bytes, void* fill) {
  while (bytes >= kFrameBytes) {
    void* data = nullptr;
    std::size_t room = bytes;
    if (pa_stream_begin_write(stream, &data, &room) < 0 || room < kFrameBytes) return;
    const std::size_t frames = std::min(room, bytes) / kFrameBytes;
    (*static_cast<AudioOutput::Fill*>(fill))(static_cast<std::int16_t*>(data), frames);
    if (pa_stream_write(stream, data, frames * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
      return;
    }
    bytes -= frames * kFrameBytes;
  }
}

pa_proplist* ClientProperties() {
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, kApplicationName);
  pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, ZANDREL_APP_ID);
  pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, ZANDREL_APP_ID);
  pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
  return properties;
}

pa_proplist* StreamProperties() {
  pa_proplist* properties = pa_proplist_new();
  pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, kStreamName);
  pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
  return properties;
}

}  // namespace

PulseAudioOutput::~PulseAudioOutput() {
  while (!streams.empty()) Close(streams.begin()->first);
}

std::uint32_t PulseAudioOutput::Open(int periodFrames, Fill fill) {
  if (context == nullptr && !Connect()) return 0;
  auto owned = std::make_unique<Stream>();
  owned->fill = std::move(fill);
  pa_threaded_mainloop_lock(loop);
  owned->stream = ConnectStream(periodFrames, *owned);
  pa_threaded_mainloop_unlock(loop);
  if (owned->stream == nullptr) {
    if (streams.empty()) Disconnect();
    return 0;
  }
  streams[++lastDevice] = std::move(owned);
  return lastDevice;
}

// Waits, with the loop locked, until the connection is ready or has failed.
bool PulseAudioOutput::Connect() {
  loop = pa_threaded_mainloop_new();
  if (loop == nullptr) return false;
  pa_proplist* properties = ClientProperties();
  context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), kApplicationName,
                                         properties);
  pa_proplist_free(properties);
  if (context == nullptr) {
    Disconnect();
    return false;
  }
  pa_context_set_state_callback(context, &SignalContext, loop);
  pa_threaded_mainloop_lock(loop);
  bool ready = pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0 &&
               pa_threaded_mainloop_start(loop) >= 0;
  while (ready) {
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) break;
    ready = PA_CONTEXT_IS_GOOD(state);
    if (ready) pa_threaded_mainloop_wait(loop);
  }
  pa_threaded_mainloop_unlock(loop);
  if (!ready) Disconnect();
  return ready;
}

void PulseAudioOutput::Disconnect() {
  if (context != nullptr) {
    pa_threaded_mainloop_lock(loop);
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    context = nullptr;
    pa_threaded_mainloop_unlock(loop);
  }
  if (loop != nullptr) {
    pa_threaded_mainloop_stop(loop);
    pa_threaded_mainloop_free(loop);
    loop = nullptr;
  }
}

// With the loop locked: a playing stream, or nullptr when the server refuses one.
pa_stream* PulseAudioOutput::ConnectStream(int periodFrames, Stream& owner) {
  const pa_sample_spec format{PA_SAMPLE_S16NE, kDeviceRate, kDeviceChannels};
  pa_proplist* properties = StreamProperties();
  pa_stream* stream =
      pa_stream_new_with_proplist(context, kStreamName, &format, nullptr, properties);
  pa_proplist_free(properties);
  if (stream == nullptr) return nullptr;
  pa_stream_set_state_callback(stream, &SignalStream, loop);
  pa_stream_set_write_callback(stream, &WriteStream, &owner.fill);
  const PulseStreamBuffer buffer = PulseStreamBufferFor(periodFrames);
  pa_buffer_attr attributes{};
  attributes.maxlength = static_cast<std::uint32_t>(-1);
  attributes.tlength = buffer.latencyBytes;
  attributes.prebuf = static_cast<std::uint32_t>(-1);
  attributes.minreq = buffer.requestBytes;
  attributes.fragsize = static_cast<std::uint32_t>(-1);
  const pa_stream_flags_t flags =
      buffer.adjustLatency ? PA_STREAM_ADJUST_LATENCY : PA_STREAM_NOFLAGS;
  bool playing =
      pa_stream_connect_playback(stream, nullptr, &attributes, flags, nullptr, nullptr) >= 0;
  while (playing) {
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_READY) break;
    playing = PA_STREAM_IS_GOOD(state);
    if (playing) pa_threaded_mainloop_wait(loop);
  }
  if (playing) return stream;
  pa_stream_set_state_callback(stream, nullptr, nullptr);
  pa_stream_set_write_callback(stream, nullptr, nullptr);
  pa_stream_unref(stream);
  return nullptr;
}

void PulseAudioOutput::Close(std::uint32_t device) {
  const auto found = streams.find(device);
  if (found == streams.end()) return;
  pa_stream* stream = found->second->stream;
  pa_threaded_mainloop_lock(loop);
  pa_stream_set_state_callback(stream, nullptr, nullptr);
  pa_stream_set_write_callback(stream, nullptr, nullptr);
  if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) pa_stream_disconnect(stream);
  pa_stream_unref(stream);
  pa_threaded_mainloop_unlock(loop);
  streams.erase(found);
  if (streams.empty()) Disconnect();
}

bool PulseAudioOutput::Lost(std::uint32_t device) {
  const auto found = streams.find(device);
  if (found == streams.end()) return true;
  pa_threaded_mainloop_lock(loop);
  const bool lost = !PA_STREAM_IS_GOOD(pa_stream_get_state(found->second->stream)) ||
                    !PA_CONTEXT_IS_GOOD(pa_context_get_state(context));
  pa_threaded_mainloop_unlock(loop);
  return lost;
}

}  // namespace zandrel
