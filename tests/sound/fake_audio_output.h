#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "sound/audio_output.h"

namespace zandrel::testing {

// Audio devices that play only when a test pulls frames from them. The sound server can be
// taken away (every open device is lost, no device opens) and brought back; a driver can be
// made to hold a single device. Every open and close is logged as "open 4096", "close 1024",
// "refused 1024".
class FakeAudioOutput final : public AudioOutput {
 public:
  std::uint32_t Open(int periodFrames, Fill fill) override;
  void Close(std::uint32_t device) override;
  bool Lost(std::uint32_t device) override;
  bool Records() const override { return records; }
  std::string Driver() const override;
  void Cork(std::uint32_t device, bool corked) override;
  // With `rewrites` set, keeps the bank's call for TakeBack and counts the asks.
  void Rewrite(std::uint32_t device, Rewind rewind) override;
  std::size_t HeldFrames(std::uint32_t /*device*/) const override { return heldFrames; }
  std::size_t UnplayedFrames(std::uint32_t /*device*/) override { return unplayed; }
  void OnLoss(std::function<void()> call) override;
  bool ReportsLoss() const override { return reportsLoss; }
  bool ServerStuck() const override { return stuck; }
  // Ends every held open with a refusal, and refuses every later one.
  void GiveUp() override;

  // Pulls `frames` frames from the one open device of that period, as its thread would; empty
  // when there is none or it is corked.
  std::vector<std::int16_t> Pull(int periodFrames, std::size_t frames);
  // Takes back up to `frames` of what the one open device of that period has been given, as a
  // sound server that rewrites would once the bank has asked (0 before); the next Pull mixes
  // them again. Returns how many it took back.
  std::size_t TakeBack(int periodFrames, std::size_t frames);
  // How often the bank has asked for a rewrite.
  int RewritesAsked();
  void StopServer();
  void StartServer();
  void HoldOneDevice() { oneDevice = true; }
  // While held, every open waits, as on a sound server that is slow to answer.
  void HoldOpens();
  void ReleaseOpens();
  // How many opens wait on the hold now.
  int HeldOpens();
  std::vector<std::string> Log();
  // The periods of the open devices, in the order they were opened.
  std::vector<int> OpenPeriods();
  // The same for the devices the bank has since looked at: it does so once it has handed the
  // mixing over to them.
  std::vector<int> SettledPeriods();

  bool records = false;
  bool stuck = false;          // a refused open says the server is stuck
  bool reportsLoss = false;    // StopServer tells the bank at once
  bool rewrites = false;       // Rewrite is heard, not ignored
  std::size_t heldFrames = 0;  // what the server is said to hold of a device
  std::size_t unplayed = 0;    // what it is said not to have played yet
  // How often the bank has asked whether a device is lost.
  int LostAsked();
  std::string name = "fake";  // the driver it stands for

 private:
  struct Device {
    int period;
    Fill fill;
    Rewind rewind;
    bool lost = false;
    bool lookedAt = false;
    bool corked = false;
  };

  mutable std::mutex mutex;
  std::map<std::uint32_t, Device> devices;
  std::vector<std::string> log;
  std::uint32_t lastId = 0;
  bool serverUp = true;
  bool oneDevice = false;
  bool opensHeld = false;
  bool givenUp = false;
  int held = 0;
  int lostAsked = 0;
  int rewritesAsked = 0;
  std::function<void()> lost;
  std::condition_variable released;
};

}  // namespace zandrel::testing
