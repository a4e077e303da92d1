#include "pulse_audio_output.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "pulse_library.h"
#include "pulse_stream_buffer.h"
#include "sound_voice.h"

namespace zandrel {
namespace {

// What a desktop shows for the game in its sound settings and matches to its desktop entry.
constexpr const char* kApplicationName = "Zandrel";
constexpr const char* kStreamName = "Game sound";

// Set by the loop's timer once the server has had its time to answer.
struct Deadline {
  const PulseLibrary& pulse;
  pa_threaded_mainloop* loop;
  bool passed = false;
};

void PassDeadline(pa_mainloop_api* /*api*/, pa_time_event* /*event*/, const timeval* /*when*/,
                  void* deadline) {
  auto* d = static_cast<Deadline*>(deadline);
  d->passed = true;
  d->pulse.threadedMainloopSignal(d->loop, 0);
}

PulseAudioOutput::Progress ContextProgress(const PulseLibrary& pulse, pa_context* context) {
  const pa_context_state_t state = pulse.contextGetState(context);
  if (state == PA_CONTEXT_READY) return PulseAudioOutput::Progress::Done;
  return PA_CONTEXT_IS_GOOD(state) ? PulseAudioOutput::Progress::Pending
                                   : PulseAudioOutput::Progress::Failed;
}

PulseAudioOutput::Progress StreamProgress(const PulseLibrary& pulse, pa_stream* stream) {
  const pa_stream_state_t state = pulse.streamGetState(stream);
  if (state == PA_STREAM_READY) return PulseAudioOutput::Progress::Done;
  return PA_STREAM_IS_GOOD(state) ? PulseAudioOutput::Progress::Pending
                                  : PulseAudioOutput::Progress::Failed;
}

// What a rewrite leaves as it stands of what the server has not read yet: the server reads on
// while our rewrite is on its way to it, and a part rewritten after it was read would be lost (on
// PipeWire) or make the server go back over its sink (on PulseAudio).
constexpr std::size_t kRewriteMarginFrames = kDeviceRate / 100;

// Mixes `bytes` straight into the server's shared memory and writes them, the first at `offset`
// bytes from the end of what was written before.
void WriteFrames(const PulseLibrary& pulse, pa_stream* stream, std::size_t bytes,
                 AudioOutput::Fill& fill, std::int64_t offset) {
  while (bytes >= kFrameBytes) {
    void* data = nullptr;
    std::size_t room = bytes;
    if (pulse.streamBeginWrite(stream, &data, &room) < 0 || room < kFrameBytes) return;
    const std::size_t frames = std::min(room, bytes) / kFrameBytes;
    fill(static_cast<std::int16_t*>(data), frames);
    if (pulse.streamWrite(stream, data, frames * kFrameBytes, nullptr, offset, PA_SEEK_RELATIVE) <
        0) {
      return;
    }
    offset = 0;
    bytes -= frames * kFrameBytes;
  }
}

// The frames of a stream the server has not read yet, less `margin`, at most kRewriteFrames: 0
// when it cannot tell.
std::size_t UnreadFrames(const PulseLibrary& pulse, pa_stream* stream, std::size_t margin) {
  const pa_timing_info* timing = pulse.streamGetTimingInfo(stream);
  if (timing == nullptr || timing->write_index_corrupt || timing->read_index_corrupt) return 0;
  const std::int64_t unread =
      (timing->write_index - timing->read_index) / static_cast<std::int64_t>(kFrameBytes);
  if (unread <= static_cast<std::int64_t>(margin)) return 0;
  return std::min(static_cast<std::size_t>(unread) - margin, kRewriteFrames);
}

pa_buffer_attr Attributes(const PulseStreamBuffer& buffer) {
  pa_buffer_attr attributes{};
  attributes.maxlength = static_cast<std::uint32_t>(-1);
  attributes.tlength = buffer.latencyBytes;
  attributes.prebuf = static_cast<std::uint32_t>(-1);
  attributes.minreq = buffer.requestBytes;
  attributes.fragsize = static_cast<std::uint32_t>(-1);
  return attributes;
}

pa_proplist* ClientProperties(const PulseLibrary& pulse) {
  pa_proplist* properties = pulse.proplistNew();
  pulse.proplistSets(properties, PA_PROP_APPLICATION_NAME, kApplicationName);
  pulse.proplistSets(properties, PA_PROP_APPLICATION_ID, ZANDREL_APP_ID);
  pulse.proplistSets(properties, PA_PROP_APPLICATION_ICON_NAME, ZANDREL_APP_ID);
  pulse.proplistSets(properties, PA_PROP_MEDIA_ROLE, "game");
  return properties;
}

pa_proplist* StreamProperties(const PulseLibrary& pulse) {
  pa_proplist* properties = pulse.proplistNew();
  pulse.proplistSets(properties, PA_PROP_MEDIA_NAME, kStreamName);
  pulse.proplistSets(properties, PA_PROP_MEDIA_ROLE, "game");
  return properties;
}

}  // namespace

// The server's answers wake a wait for them; a connection or stream that fails or ends is told.
void PulseAudioOutput::ContextChanged(pa_context* context, void* output) {
  auto* self = static_cast<PulseAudioOutput*>(output);
  self->pulse->threadedMainloopSignal(self->loop, 0);
  if (!PA_CONTEXT_IS_GOOD(self->pulse->contextGetState(context))) self->TellLoss();
}

void PulseAudioOutput::StreamChanged(pa_stream* stream, void* output) {
  auto* self = static_cast<PulseAudioOutput*>(output);
  self->pulse->threadedMainloopSignal(self->loop, 0);
  if (!PA_STREAM_IS_GOOD(self->pulse->streamGetState(stream))) self->TellLoss();
}

void PulseAudioOutput::TellLoss() {
  std::lock_guard lock(lossMutex);
  if (lost) lost();
}

void PulseAudioOutput::OnLoss(std::function<void()> call) {
  std::lock_guard lock(lossMutex);
  lost = std::move(call);
}

// Corked, the stream's queue (silence by now) is dropped, so that it resumes with fresh frames.
void PulseAudioOutput::Cork(std::uint32_t device, bool corked) {
  const auto found = streams.find(device);
  if (found == streams.end()) return;
  pa_stream* stream = found->second->stream;
  pulse->threadedMainloopLock(loop);
  if (PA_STREAM_IS_GOOD(pulse->streamGetState(stream))) {
    if (pa_operation* done = pulse->streamCork(stream, corked ? 1 : 0, nullptr, nullptr)) {
      pulse->operationUnref(done);
    }
    if (corked) {
      if (pa_operation* done = pulse->streamFlush(stream, nullptr, nullptr))
        pulse->operationUnref(done);
    }
  }
  pulse->threadedMainloopUnlock(loop);
}

// The server asks for `bytes`.
void PulseAudioOutput::WriteStream(pa_stream* stream, std::size_t bytes, void* owner) {
  auto& self = *static_cast<Stream*>(owner);
  WriteFrames(*self.pulse, stream, bytes, self.fill, 0);
}

// A rewrite already on its way mixes what has been asked for since: one answer serves them all.
void PulseAudioOutput::Rewrite(std::uint32_t device, Rewind rewind) {
  const auto found = streams.find(device);
  if (found == streams.end()) return;
  Stream& owner = *found->second;
  pulse->threadedMainloopLock(loop);
  owner.rewind = std::move(rewind);
  if (owner.timing == nullptr && PA_STREAM_IS_GOOD(pulse->streamGetState(owner.stream))) {
    owner.timing = pulse->streamUpdateTimingInfo(owner.stream, &TimingKnown, &owner);
  }
  pulse->threadedMainloopUnlock(loop);
}

std::size_t PulseAudioOutput::HeldFrames(std::uint32_t device) const {
  const auto found = streams.find(device);
  return found == streams.end() ? 0 : PulseStreamBufferFor(found->second->period).HeldFrames();
}

// On the loop's thread, with the server's read and write indexes fresh: the frames it has not
// read yet are taken back (as many as the mixing can give back) and written again over the very
// same place, so that the write index ends where it was and the queue stays as long.
void PulseAudioOutput::TimingKnown(pa_stream* stream, int success, void* owner) {
  auto& self = *static_cast<Stream*>(owner);
  self.pulse->operationUnref(self.timing);
  self.timing = nullptr;
  const std::size_t unread =
      success != 0 && self.rewind ? UnreadFrames(*self.pulse, stream, kRewriteMarginFrames) : 0;
  const std::size_t taken = unread > 0 ? self.rewind(unread) : 0;
  if (taken == 0) return;
  const std::size_t bytes = taken * kFrameBytes;
  WriteFrames(*self.pulse, stream, bytes, self.fill, -static_cast<std::int64_t>(bytes));
}

void PulseAudioOutput::Answered(pa_stream* /*stream*/, int /*success*/, void* output) {
  auto* self = static_cast<PulseAudioOutput*>(output);
  self->pulse->threadedMainloopSignal(self->loop, 0);
}

std::size_t PulseAudioOutput::UnplayedFrames(std::uint32_t device) {
  const auto found = streams.find(device);
  if (found == streams.end()) return 0;
  pa_stream* stream = found->second->stream;
  pulse->threadedMainloopLock(loop);
  pa_operation* asked = PA_STREAM_IS_GOOD(pulse->streamGetState(stream))
                            ? pulse->streamUpdateTimingInfo(stream, &Answered, this)
                            : nullptr;
  const bool answered = asked != nullptr && Await([this, asked] {
                          const pa_operation_state_t state = pulse->operationGetState(asked);
                          if (state == PA_OPERATION_RUNNING) return Progress::Pending;
                          return state == PA_OPERATION_DONE ? Progress::Done : Progress::Failed;
                        });
  if (asked != nullptr) {
    if (!answered) pulse->operationCancel(asked);
    pulse->operationUnref(asked);
  }
  const std::size_t unplayed = answered ? UnreadFrames(*pulse, stream, 0) : 0;
  pulse->threadedMainloopUnlock(loop);
  return unplayed;
}

PulseAudioOutput::PulseAudioOutput(std::chrono::milliseconds answerTime, std::string library)
    : answerTime(answerTime),
      library(std::move(library)),
      pulse(std::make_unique<PulseLibrary>()) {}

PulseAudioOutput::~PulseAudioOutput() {
  while (!streams.empty()) Close(streams.begin()->first);
}

std::uint32_t PulseAudioOutput::Open(int periodFrames, Fill fill) {
  if (givenUp) return 0;
  if (context == nullptr) {
    stuck = false;
    if (!Connect()) return 0;
  }
  auto owned = std::make_unique<Stream>();
  owned->pulse = pulse.get();
  owned->fill = std::move(fill);
  owned->period = periodFrames;
  pulse->threadedMainloopLock(loop);
  owned->stream = ConnectStream(periodFrames, *owned);
  pulse->threadedMainloopUnlock(loop);
  if (owned->stream == nullptr) {
    if (streams.empty()) Disconnect();
    return 0;
  }
  streams[++lastDevice] = std::move(owned);
  return lastDevice;
}

// With the loop locked: waits until `progress` of the server's answer is done or failed, until
// the server has not answered in time (it is then taken for stuck), or until the output is given
// up. True once done.
bool PulseAudioOutput::Await(const std::function<Progress()>& progress) {
  Deadline deadline{*pulse, loop};
  pa_time_event* timer = pulse->contextRttimeNew(
      context, pulse->rtclockNow() + static_cast<pa_usec_t>(answerTime.count()) * PA_USEC_PER_MSEC,
      &PassDeadline, &deadline);
  Progress now = progress();
  while (now == Progress::Pending && !deadline.passed && !givenUp && timer != nullptr) {
    pulse->threadedMainloopWait(loop);
    now = progress();
  }
  if (timer != nullptr) pulse->threadedMainloopGetApi(loop)->time_free(timer);
  if (now == Progress::Pending && !givenUp) stuck = true;
  return now == Progress::Done;
}

void PulseAudioOutput::GiveUp() {
  std::lock_guard lock(loopMutex);
  givenUp = true;
  if (loop == nullptr) return;
  pulse->threadedMainloopLock(loop);
  pulse->threadedMainloopSignal(loop, 0);
  pulse->threadedMainloopUnlock(loop);
}

// Opened once: libpulse stays in the process. Until it opens, every connect tries it again.
bool PulseAudioOutput::OpenLibrary() {
  if (pulse->loaded) return true;
  std::string error;
  if (LoadPulseLibrary(library.c_str(), *pulse, error)) return true;
  if (!libraryFailureTold) {
    std::fprintf(stderr, "zandrel: no PulseAudio output: %s\n", error.c_str());
    libraryFailureTold = true;
  }
  return false;
}

// No server is started for us: one that is not running counts as absent.
bool PulseAudioOutput::Connect() {
  if (!OpenLibrary()) return false;
  {
    std::lock_guard lock(loopMutex);
    loop = pulse->threadedMainloopNew();
  }
  if (loop == nullptr) return false;
  pa_proplist* properties = ClientProperties(*pulse);
  context = pulse->contextNewWithProplist(pulse->threadedMainloopGetApi(loop), kApplicationName,
                                          properties);
  pulse->proplistFree(properties);
  if (context == nullptr) {
    Disconnect();
    return false;
  }
  pulse->contextSetStateCallback(context, &ContextChanged, this);
  pulse->threadedMainloopLock(loop);
  const bool ready =
      pulse->contextConnect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
      pulse->threadedMainloopStart(loop) >= 0 &&
      Await([this] { return ContextProgress(*pulse, context); });
  pulse->threadedMainloopUnlock(loop);
  if (!ready) Disconnect();
  return ready;
}

void PulseAudioOutput::Disconnect() {
  if (context != nullptr) {
    pulse->threadedMainloopLock(loop);
    pulse->contextSetStateCallback(context, nullptr, nullptr);
    pulse->contextDisconnect(context);
    pulse->contextUnref(context);
    context = nullptr;
    pulse->threadedMainloopUnlock(loop);
  }
  if (loop != nullptr) {
    pulse->threadedMainloopStop(loop);
    std::lock_guard lock(loopMutex);
    pulse->threadedMainloopFree(loop);
    loop = nullptr;
  }
}

// With the loop locked: a playing stream, or nullptr when the server refuses one. A stream that
// writes far ahead starts with a short queue and then takes its long one: PulseAudio plays the
// first frames of a stream opened with a long queue about that queue late (165 ms for 186 ms),
// which would hold up a game's start sound.
pa_stream* PulseAudioOutput::ConnectStream(int periodFrames, Stream& owner) {
  const pa_sample_spec format{PA_SAMPLE_S16NE, kDeviceRate, kDeviceChannels};
  pa_proplist* properties = StreamProperties(*pulse);
  pa_stream* stream =
      pulse->streamNewWithProplist(context, kStreamName, &format, nullptr, properties);
  pulse->proplistFree(properties);
  if (stream == nullptr) return nullptr;
  pulse->streamSetStateCallback(stream, &StreamChanged, this);
  pulse->streamSetWriteCallback(stream, &WriteStream, &owner);
  const PulseStreamBuffer buffer = PulseStreamBufferFor(periodFrames);
  const PulseStreamBuffer start = PulseStreamStartFor(periodFrames);
  pa_buffer_attr attributes = Attributes(start);
  const pa_stream_flags_t flags =
      buffer.adjustLatency ? PA_STREAM_ADJUST_LATENCY : PA_STREAM_NOFLAGS;
  const bool playing =
      pulse->streamConnectPlayback(stream, nullptr, &attributes, flags, nullptr, nullptr) >= 0 &&
      Await([this, stream] { return StreamProgress(*pulse, stream); });
  if (playing && start.latencyBytes != buffer.latencyBytes) {
    attributes = Attributes(buffer);
    if (pa_operation* done = pulse->streamSetBufferAttr(stream, &attributes, nullptr, nullptr)) {
      pulse->operationUnref(done);
    }
  }
  if (playing) return stream;
  pulse->streamSetStateCallback(stream, nullptr, nullptr);
  pulse->streamSetWriteCallback(stream, nullptr, nullptr);
  if (PA_STREAM_IS_GOOD(pulse->streamGetState(stream))) pulse->streamDisconnect(stream);
  pulse->streamUnref(stream);
  return nullptr;
}

void PulseAudioOutput::Close(std::uint32_t device) {
  const auto found = streams.find(device);
  if (found == streams.end()) return;
  pa_stream* stream = found->second->stream;
  pulse->threadedMainloopLock(loop);
  if (found->second->timing != nullptr) {
    pulse->operationCancel(found->second->timing);
    pulse->operationUnref(found->second->timing);
  }
  pulse->streamSetStateCallback(stream, nullptr, nullptr);
  pulse->streamSetWriteCallback(stream, nullptr, nullptr);
  if (PA_STREAM_IS_GOOD(pulse->streamGetState(stream))) pulse->streamDisconnect(stream);
  pulse->streamUnref(stream);
  pulse->threadedMainloopUnlock(loop);
  streams.erase(found);
  if (streams.empty()) Disconnect();
}

bool PulseAudioOutput::Lost(std::uint32_t device) {
  const auto found = streams.find(device);
  if (found == streams.end()) return true;
  pulse->threadedMainloopLock(loop);
  const bool lost = !PA_STREAM_IS_GOOD(pulse->streamGetState(found->second->stream)) ||
                    !PA_CONTEXT_IS_GOOD(pulse->contextGetState(context));
  pulse->threadedMainloopUnlock(loop);
  return lost;
}

}  // namespace zandrel
