/*
 * Keeps the open devices in a map under increasing ids, and no thread of its own plays them: a
 * caller of Pull runs a device's fill on its own thread. One mutex guards the map, the log, the
 * counters and the server flags, so a test can change them while other threads open or close
 * devices. Calls into stored functions are made after that mutex is released.
 */
#include "fake_audio_output.h"

namespace zandrel::testing {

std::uint32_t FakeAudioOutput::Open(int periodFrames, Fill fill) {
  std::unique_lock lock(mutex);
  ++held;
  // Waiting lets go of the mutex, so HeldOpens, ReleaseOpens and GiveUp can run meanwhile. The
  // server is checked only afterwards: one stopped during the hold refuses this open.
  released.wait(lock, [this] { return !opensHeld || givenUp; });
  --held;
  if (!serverUp || givenUp || (oneDevice && !devices.empty())) {
    log.push_back("refused " + std::to_string(periodFrames));
    return 0;
  }
  // Ids start at 1, since 0 means a refusal.
  devices[++lastId] = {periodFrames, std::move(fill), nullptr};
  log.push_back("open " + std::to_string(periodFrames));
  return lastId;
}

void FakeAudioOutput::Close(std::uint32_t device) {
  std::lock_guard lock(mutex);
  log.push_back("close " + std::to_string(devices.at(device).period));
  devices.erase(device);
}

bool FakeAudioOutput::Lost(std::uint32_t device) {
  std::lock_guard lock(mutex);
  ++lostAsked;
  devices.at(device).lookedAt = true;
  return devices.at(device).lost;
}

std::vector<std::int16_t> FakeAudioOutput::Pull(int periodFrames, std::size_t frames) {
  Fill fill;
  {
    std::lock_guard lock(mutex);
    for (auto& [id, device] : devices) {
      if (device.period == periodFrames && !device.lost && !device.corked) fill = device.fill;
    }
  }
  // The fill runs on a copy, outside the lock: the mutex is not recursive, so a fill that called
  // back into this object would deadlock.
  if (!fill) return {};
  // Two samples a frame: 1024 frames give 2048 values.
  std::vector<std::int16_t> out(frames * 2);
  fill(out.data(), frames);
  return out;
}

std::string FakeAudioOutput::Driver() const {
  std::lock_guard lock(mutex);
  return devices.empty() ? "" : name;
}

void FakeAudioOutput::StopServer() {
  std::function<void()> tell;
  {
    std::lock_guard lock(mutex);
    serverUp = false;
    // Lost devices stay in the map, and count as open, until Close; StartServer does not revive
    // them.
    for (auto& [id, device] : devices) device.lost = true;
    if (reportsLoss) tell = lost;
  }
  if (tell) tell();
}

void FakeAudioOutput::Cork(std::uint32_t device, bool corked) {
  std::lock_guard lock(mutex);
  devices.at(device).corked = corked;
  log.push_back((corked ? "cork " : "uncork ") + std::to_string(devices.at(device).period));
}

void FakeAudioOutput::Rewrite(std::uint32_t device, Rewind rewind) {
  std::lock_guard lock(mutex);
  if (!rewrites) return;
  ++rewritesAsked;
  devices.at(device).rewind = std::move(rewind);
}

std::size_t FakeAudioOutput::TakeBack(int periodFrames, std::size_t frames) {
  Rewind rewind;
  {
    std::lock_guard lock(mutex);
    for (auto& [id, device] : devices) {
      if (device.period == periodFrames && !device.lost && !device.corked) rewind = device.rewind;
    }
  }
  return rewind ? rewind(frames) : 0;
}

int FakeAudioOutput::RewritesAsked() {
  std::lock_guard lock(mutex);
  return rewritesAsked;
}

void FakeAudioOutput::OnLoss(std::function<void()> call) {
  std::lock_guard lock(mutex);
  lost = std::move(call);
}

int FakeAudioOutput::LostAsked() {
  std::lock_guard lock(mutex);
  return lostAsked;
}

void FakeAudioOutput::HoldOpens() {
  std::lock_guard lock(mutex);
  opensHeld = true;
}

void FakeAudioOutput::ReleaseOpens() {
  {
    std::lock_guard lock(mutex);
    // Set under the lock, so that an open between its check and its sleep cannot miss the wake-up.
    opensHeld = false;
  }
  released.notify_all();
}

void FakeAudioOutput::GiveUp() {
  {
    std::lock_guard lock(mutex);
    givenUp = true;
  }
  released.notify_all();
}

int FakeAudioOutput::HeldOpens() {
  std::lock_guard lock(mutex);
  return opensHeld ? held : 0;
}

void FakeAudioOutput::StartServer() {
  std::lock_guard lock(mutex);
  serverUp = true;
}

std::vector<std::string> FakeAudioOutput::Log() {
  std::lock_guard lock(mutex);
  return log;
}

std::vector<int> FakeAudioOutput::OpenPeriods() {
  std::lock_guard lock(mutex);
  std::vector<int> periods;
  // Ids only grow and the map sorts by them, which gives the order of opening.
  for (const auto& [id, device] : devices) periods.push_back(device.period);
  return periods;
}

std::vector<int> FakeAudioOutput::SettledPeriods() {
  std::lock_guard lock(mutex);
  std::vector<int> periods;
  for (const auto& [id, device] : devices) {
    if (device.lookedAt) periods.push_back(device.period);
  }
  return periods;
}

}  // namespace zandrel::testing
