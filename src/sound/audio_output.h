#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace zandrel {

// The audio devices the bank plays through: a desktop's sound server in the game (our own
// PulseAudio stream or SDL's drivers), a fake in the tests.
class AudioOutput {
 public:
  // Fills `frames` stereo 16-bit frames; called from the device's own thread.
  using Fill = std::function<void(std::int16_t* out, std::size_t frames)>;
  // Takes back up to `frames` of the newest frames the fill has given, so that the next fills
  // mix them again, and returns how many it took back (fewer, or none, where it cannot go back
  // that far). Called from the device's own thread.
  using Rewind = std::function<std::size_t(std::size_t frames)>;

  virtual ~AudioOutput() = default;
  // Opens a device that asks `fill` for frames about `periodFrames` at a time (a sound asked for
  // waits up to about that long to be mixed; an output that rewrites writes further ahead, and a
  // sound asked for waits about that long once rewritten) and starts it. Returns its id, or 0 when
  // no device can be opened (no sound server, or no room for another device).
  virtual std::uint32_t Open(int periodFrames, Fill fill) = 0;
  // Closes a device; its fill is not called once this returns.
  virtual void Close(std::uint32_t device) = 0;
  // True once the device has gone away: its sound server stopped or its hardware was unplugged.
  virtual bool Lost(std::uint32_t device) = 0;
  // True for an output that records what it plays to a file, which a new device would start
  // afresh: it keeps one device for good.
  virtual bool Records() const = 0;
  // The sound system the open devices play through ("pulseaudio", "alsa" …); empty when none
  // is open.
  virtual std::string Driver() const = 0;
  // Stops asking a device's fill for frames, or asks again. A corked device keeps its place on
  // the sound server, which may then let its sink sleep; what it held is dropped, so that it
  // resumes with the next frames mixed. Never waits on the server.
  virtual void Cork(std::uint32_t device, bool corked) = 0;
  // Mixes again, soon and on the device's own thread, what the sound server holds of a device
  // and has not played yet: `rewind` takes those frames back and the fill mixes them afresh, so
  // that a change of the voices is heard at once however far ahead the device writes. Never waits
  // on the server. An output that cannot does nothing: what it holds plays out first.
  virtual void Rewrite(std::uint32_t /*device*/, Rewind /*rewind*/) {}
  // The most frames of a device the sound server may hold that it has been given and not yet
  // played; 0 where it is not known (about two periods).
  virtual std::size_t HeldFrames(std::uint32_t /*device*/) const { return 0; }
  // The frames of a device the sound server has been given and not read yet, which it drops when
  // the device closes; 0 where it cannot tell. May wait on the server, as Open does.
  virtual std::size_t UnplayedFrames(std::uint32_t /*device*/) { return 0; }
  // Gives the output a call to make (from any thread) when one of its devices may have been lost.
  virtual void OnLoss(std::function<void()> /*lost*/) {}
  // True while the open devices' losses are told through OnLoss; the others are looked at from
  // time to time.
  virtual bool ReportsLoss() const { return false; }
  // True when the last Open failed because a sound server took too long to answer. Other outputs
  // would reach the same server (ALSA through its PulseAudio plugin) and wait far longer for it.
  virtual bool ServerStuck() const { return false; }
  // Called from another thread when the program ends: an Open that waits on a server returns 0 at
  // once, and so does every later one.
  virtual void GiveUp() {}
};

}  // namespace zandrel
