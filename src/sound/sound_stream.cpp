#include "sound_stream.h"

#include <pthread.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "sample_gain.h"

namespace zandrel {
namespace {

constexpr std::size_t kStereoFrameBytes = 2 * sizeof(std::int16_t);
constexpr std::size_t kChunkBytes = SoundStream::kChunkFrames * kStereoFrameBytes;
constexpr std::uint64_t kLooping = std::uint64_t{1} << 63;

std::uint64_t CueOf(std::size_t position, bool looping) {
  return position | (looping ? kLooping : 0);
}

}  // namespace

SoundStream::SoundStream(const SoundHeader& header, std::size_t frameCount, SampleReader read,
                         float left, float right, std::size_t behindFrames)
    : header(header),
      frameCount(frameCount),
      read(std::move(read)),
      left(left),
      right(right),
      keepBehind(behindFrames + kChunkFrames),
      headChunks((std::min(kHeadFrames, frameCount) + kChunkFrames - 1) / kChunkFrames),
      head(headChunks * kChunkBytes),
      silence(kChunkBytes),
      raw(kChunkFrames * header.blockAlign) {
  for (std::size_t chunk = 0; chunk < headChunks; ++chunk) {
    ReadChunk(chunk, head.data() + chunk * kChunkBytes);
  }
  // A slot is lent only once a chunk is read into it: its memory is left as it comes, untouched
  // until the reader first fills it.
  for (Slot& slot : ring) slot.frames = std::make_unique_for_overwrite<std::uint8_t[]>(kChunkBytes);
  sem_init(&wakes, 0, 1);
  reader = std::thread([this] { Run(); });
}

SoundStream::~SoundStream() {
  stopping.store(true);
  Wake();
  reader.join();
  sem_destroy(&wakes);
}

SoundStream::Lent SoundStream::Lend(std::size_t position, std::size_t count, bool looping,
                                    bool borrow) {
  const std::size_t chunk = position / kChunkFrames;
  const std::uint64_t now = clock.load(std::memory_order_relaxed) + count;
  clock.store(now, std::memory_order_relaxed);
  cue.store(CueOf(position, looping), std::memory_order_relaxed);
  if (chunk < wokeAt || chunk >= wokeAt + kWakeChunks) {
    wokeAt = chunk;
    Wake();
  }
  if (!borrow) return {nullptr, count};
  count = std::min(count, ChunkEnd(position) - position);
  const std::size_t offset = (position - chunk * kChunkFrames) * kStereoFrameBytes;
  if (chunk < headChunks) return {head.data() + chunk * kChunkBytes + offset, count};
  const auto tag = static_cast<std::int64_t>(chunk);
  for (std::size_t s = 0; s < kSlots; ++s) {
    std::int64_t expected = tag;
    if (ring[s].chunk.load(std::memory_order_relaxed) != tag ||
        !ring[s].chunk.compare_exchange_strong(expected, tag | kLent, std::memory_order_acquire)) {
      continue;
    }
    ring[s].usedAt.store(now, std::memory_order_relaxed);
    return {ring[s].frames.get() + offset, count, s, tag};
  }
  Wake();
  return {silence.data(), count};
}

void SoundStream::Return(const Lent& lent) {
  if (lent.slot < kSlots) ring[lent.slot].chunk.store(lent.chunk, std::memory_order_release);
}

void SoundStream::Cue(std::size_t position, bool looping) {
  cue.store(CueOf(position, looping), std::memory_order_relaxed);
  Wake();
}

bool SoundStream::Settled() const {
  return handled.load(std::memory_order_acquire) == asked.load(std::memory_order_acquire);
}

void SoundStream::Wake() {
  asked.fetch_add(1, std::memory_order_release);
  sem_post(&wakes);
}

// Each round reads around where the voice stood when it was asked for; the wakes posted during a
// round are all answered by the next.
void SoundStream::Run() {
  pthread_setname_np(pthread_self(), "sound reader");
  for (;;) {
    while (sem_wait(&wakes) != 0) {
    }
    while (sem_trywait(&wakes) == 0) {
    }
    const std::uint32_t seen = asked.load(std::memory_order_acquire);
    if (stopping.load()) return;
    const std::uint64_t at = cue.load(std::memory_order_relaxed);
    FillAround(static_cast<std::size_t>(at & ~kLooping), (at & kLooping) != 0);
    handled.store(seen, std::memory_order_release);
  }
}

// The chunks nearest ahead are read first; a chunk is read only into a slot that neither holds
// one wanted now nor one the mixing may still go back to.
void SoundStream::FillAround(std::size_t position, bool looping) {
  const std::vector<std::size_t> wanted = Wanted(position, looping);
  for (const std::size_t chunk : wanted) {
    if (stopping.load()) return;
    if (Resident(chunk)) continue;
    Slot* slot = FreeSlot(wanted);
    if (slot == nullptr) return;
    ReadChunk(chunk, slot->frames.get());
    slot->usedAt.store(clock.load(std::memory_order_relaxed), std::memory_order_relaxed);
    slot->chunk.store(static_cast<std::int64_t>(chunk), std::memory_order_release);
  }
}

// The chunks past the head that the voice plays next, then those behind it that the mixing may
// go back to; both across the wrap while it loops.
std::vector<std::size_t> SoundStream::Wanted(std::size_t position, bool looping) const {
  std::vector<std::size_t> chunks;
  auto add = [&](std::size_t frame) {
    const std::size_t chunk = frame / kChunkFrames;
    if (chunk >= headChunks && std::find(chunks.begin(), chunks.end(), chunk) == chunks.end()) {
      chunks.push_back(chunk);
    }
  };
  position = std::min(position, frameCount);
  std::size_t at = position;
  for (std::size_t left = kAheadFrames; left > 0;) {
    if (at >= frameCount) {
      if (!looping) break;
      at = 0;
    }
    add(at);
    const std::size_t step = std::min(left, ChunkEnd(at) - at);
    at += step;
    left -= step;
  }
  at = position;
  for (std::size_t left = keepBehind; left > 0;) {
    if (at == 0) {
      if (!looping) break;
      at = frameCount;
    }
    add(at - 1);
    const std::size_t step = std::min(left, at - (at - 1) / kChunkFrames * kChunkFrames);
    at -= step;
    left -= step;
  }
  return chunks;
}

bool SoundStream::Resident(std::size_t chunk) const {
  const auto tag = static_cast<std::int64_t>(chunk);
  return std::any_of(ring.begin(), ring.end(), [tag](const Slot& slot) {
    return (slot.chunk.load(std::memory_order_relaxed) & ~kLent) == tag;
  });
}

// An empty slot, or else the one the mixing used longest ago among those it can no longer go
// back to; a slot the mixing has just borrowed is passed over.
SoundStream::Slot* SoundStream::FreeSlot(const std::vector<std::size_t>& wanted) {
  const std::uint64_t now = clock.load(std::memory_order_relaxed);
  std::vector<std::pair<std::uint64_t, std::size_t>> free;
  for (std::size_t s = 0; s < kSlots; ++s) {
    const std::int64_t chunk = ring[s].chunk.load(std::memory_order_relaxed);
    if (chunk == kEmpty) {
      free.emplace_back(0, s);
      continue;
    }
    if (chunk < 0 || (chunk & kLent) != 0) continue;
    if (std::find(wanted.begin(), wanted.end(), static_cast<std::size_t>(chunk)) != wanted.end())
      continue;
    const std::uint64_t used = ring[s].usedAt.load(std::memory_order_relaxed);
    if (used + keepBehind > now) continue;
    free.emplace_back(used + 1, s);
  }
  std::sort(free.begin(), free.end());
  for (const auto& [used, s] : free) {
    std::int64_t expected = ring[s].chunk.load(std::memory_order_relaxed);
    if ((expected == kEmpty || (expected >= 0 && (expected & kLent) == 0)) &&
        ring[s].chunk.compare_exchange_strong(expected, kFilling, std::memory_order_acquire)) {
      return &ring[s];
    }
  }
  return nullptr;
}

// What the file no longer holds (cut short since the load, or a failed read) is silence.
void SoundStream::ReadChunk(std::size_t chunk, std::uint8_t* target) {
  const std::size_t first = chunk * kChunkFrames;
  const std::size_t frames = ChunkEnd(first) - first;
  const std::size_t bytes = frames * header.blockAlign;
  std::size_t got = read(std::uint64_t{first} * header.blockAlign, raw.data(), bytes);
  got -= got % header.blockAlign;
  std::memset(raw.data() + got, 0, bytes - got);
  if (header.channels == 2) {
    ScaleStereo(raw.data(), target, frames, left, right);
  } else {
    WidenMono(raw.data(), target, frames, left, right);
  }
}

// The end of the chunk that holds `frame`.
std::size_t SoundStream::ChunkEnd(std::size_t frame) const {
  return std::min((frame / kChunkFrames + 1) * kChunkFrames, frameCount);
}

}  // namespace zandrel
