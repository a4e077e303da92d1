#pragma once

#include <semaphore.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "sound_library.h"

namespace zandrel {

// A long sound (the music) read ahead from its library file by a thread of its own into chunks
// that the mixing only reads, as 16-bit stereo frames with the sound's gains applied. The first
// chunks stay resident, so that a start from the beginning plays at once; around where the voice
// stands the ring holds what it plays next, across a loop's wrap, and what the mixing may go back
// to. The mixing never reads the file, takes no lock and never waits: a frame not read yet (a
// stalled disk) plays as silence and the reader catches up from where the voice has got to. A
// file cut short since the load plays as silence where it no longer holds the sound.
class SoundStream {
 public:
  static constexpr std::size_t kChunkFrames = 4096;
  static constexpr std::size_t kHeadFrames = 4 * kChunkFrames;    // resident from the start
  static constexpr std::size_t kAheadFrames = 10 * kChunkFrames;  // read before they are mixed
  static constexpr std::size_t kSlots = 24;                       // chunks the ring holds
  // The mixing wakes the reader each time it has moved this many chunks on (as often as the
  // music's device asks for frames), so that the reader reads two chunks a time.
  static constexpr std::size_t kWakeChunks = 2;

  // `header` is a 16-bit sound at the device rate, mono or stereo, `frameCount` frames long, and
  // `read` reads its samples. `left` and `right` are at most 1. The mixing may go back by up to
  // `behindFrames` from where it got to. Reads the head, then starts the reader.
  SoundStream(const SoundHeader& header, std::size_t frameCount, SampleReader read, float left,
              float right, std::size_t behindFrames);
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  std::size_t FrameCount() const { return frameCount; }

  // Frames lent to the mixing, until they are returned.
  struct Lent {
    const std::uint8_t* frames = nullptr;  // silence where the reader has not got to
    std::size_t count = 0;
    std::size_t slot = kSlots;  // kSlots: none to return
    std::int64_t chunk = 0;
  };
  // From the mixing, one call at a time: the frames from `position` on, at most `count` of them
  // and none past the end of their chunk; it tells the reader where the voice stands. Without
  // `borrow` it only tells, and lends nothing.
  Lent Lend(std::size_t position, std::size_t count, bool looping, bool borrow);
  void Return(const Lent& lent);
  // Tells the reader where the voice stands without lending (a voice rebuilt at a position).
  void Cue(std::size_t position, bool looping);
  // Whether the reader has done all it was asked: a caller that plays faster than real time (a
  // test) waits for it.
  bool Settled() const;

 private:
  struct Slot {
    std::atomic<std::int64_t> chunk{-1};   // kEmpty, kFilling, or a chunk, with kLent while lent
    std::atomic<std::uint64_t> usedAt{0};  // the mixing's clock when last lent or read
    std::unique_ptr<std::uint8_t[]> frames;
  };
  static constexpr std::int64_t kEmpty = -1;
  static constexpr std::int64_t kFilling = -2;
  static constexpr std::int64_t kLent = std::int64_t{1} << 62;

  void Run();
  void FillAround(std::size_t position, bool looping);
  std::vector<std::size_t> Wanted(std::size_t position, bool looping) const;
  bool Resident(std::size_t chunk) const;
  Slot* FreeSlot(const std::vector<std::size_t>& wanted);
  void ReadChunk(std::size_t chunk, std::uint8_t* target);
  std::size_t ChunkEnd(std::size_t frame) const;
  void Wake();

  const SoundHeader header;
  const std::size_t frameCount;
  const SampleReader read;
  const float left;
  const float right;
  const std::size_t keepBehind;
  const std::size_t headChunks;
  std::vector<std::uint8_t> head;
  std::vector<std::uint8_t> silence;  // one chunk
  std::vector<std::uint8_t> raw;      // the reader's: a chunk as the file holds it
  std::array<Slot, kSlots> ring;
  std::atomic<std::uint64_t> cue{0};    // where the voice stands, kLooping while it loops
  std::atomic<std::uint64_t> clock{0};  // frames the mixing has moved the voice over
  std::atomic<std::uint32_t> asked{1};
  std::atomic<std::uint32_t> handled{0};
  std::atomic<bool> stopping{false};
  sem_t wakes;  // posted without a lock, so the mixing can wake the reader and never wait
  std::size_t wokeAt = SIZE_MAX;  // the mixing's: the chunk at which it last woke the reader
  std::thread reader;
};

}  // namespace zandrel
