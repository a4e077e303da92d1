// A long sound read ahead by its stream's own thread: what the mixing borrows, and what it gets
// when the reader is behind.
#include "sound/sound_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/sound_voice.h"

namespace zandrel {
namespace {

constexpr std::size_t kLength = 300000;  // frames: far more than the ring holds

// The left channel tells which frame it is; the right one is its negative.
int LevelAt(std::size_t frame) {
  return static_cast<int>(frame % 30000) + 1;
}

std::vector<std::uint8_t> StereoSamples(std::size_t frames) {
  std::vector<std::uint8_t> bytes(frames * 4);
  for (std::size_t i = 0; i < frames; ++i) {
    const std::int16_t pair[2] = {static_cast<std::int16_t>(LevelAt(i)),
                                  static_cast<std::int16_t>(-LevelAt(i))};
    std::memcpy(&bytes[i * 4], pair, sizeof pair);
  }
  return bytes;
}

// Reads from memory; a closed gate holds every read past the head, as a stalled disk would.
class FakeFile {
 public:
  explicit FakeFile(std::vector<std::uint8_t> bytes) : bytes(std::move(bytes)) {}

  SampleReader Reader() {
    return [this](std::uint64_t offset, std::uint8_t* target, std::size_t size) -> std::size_t {
      {
        std::unique_lock lock(mutex);
        opened.wait(lock, [&] { return open || offset < SoundStream::kHeadFrames * 4; });
      }
      if (offset >= bytes.size()) return 0;
      size = std::min<std::size_t>(size, bytes.size() - offset);
      std::memcpy(target, bytes.data() + offset, size);
      return size;
    };
  }
  void Close() {
    std::lock_guard lock(mutex);
    open = false;
  }
  void Open() {
    {
      std::lock_guard lock(mutex);
      open = true;
    }
    opened.notify_all();
  }

 private:
  std::vector<std::uint8_t> bytes;
  std::mutex mutex;
  std::condition_variable opened;
  bool open = true;
};

bool WaitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class SoundStreamTest : public testing::Test {
 protected:
  std::unique_ptr<SoundStream> Open(std::size_t frames = kLength) {
    file = std::make_unique<FakeFile>(StereoSamples(frames));
    return std::make_unique<SoundStream>(PcmHeader(2, 44100, 16), frames, file->Reader(), 1.0f,
                                         1.0f, kRewriteFrames);
  }

  // The left channel of `count` frames from `position` on, borrowed at once, wrapping at the end.
  static std::vector<int> Borrow(SoundStream& stream, std::size_t position, std::size_t count) {
    std::vector<int> left;
    while (left.size() < count) {
      position %= stream.FrameCount();
      const SoundStream::Lent lent = stream.Lend(position, count - left.size(), true, true);
      for (std::size_t i = 0; i < lent.count; ++i) {
        std::int16_t sample;
        std::memcpy(&sample, lent.frames + 4 * i, sizeof sample);
        left.push_back(sample);
      }
      stream.Return(lent);
      position += lent.count;
    }
    return left;
  }

  // Plays from `from` to `to` (past the end: on from the start) as a device would, a period at a
  // time, letting the reader catch up before each; false at the first frame that is wrong.
  static bool PlayThrough(SoundStream& stream, std::size_t from, std::size_t to) {
    for (std::size_t at = from; at < to; at += 4096) {
      if (!WaitFor([&] { return stream.Settled(); })) return false;
      if (Borrow(stream, at, 4096) != Expected(at, 4096)) return false;
    }
    return true;
  }

  static std::vector<int> Expected(std::size_t position, std::size_t count) {
    std::vector<int> left(count);
    for (std::size_t i = 0; i < count; ++i) left[i] = LevelAt((position + i) % kLength);
    return left;
  }

  std::unique_ptr<FakeFile> file;
};

TEST_F(SoundStreamTest, PlaysFrameForFrameThroughItsWrapAndStartsAgainAtOnce) {
  auto stream = Open();
  EXPECT_TRUE(PlayThrough(*stream, 0, 2 * kLength + 8192));
  EXPECT_EQ(Borrow(*stream, 0, SoundStream::kHeadFrames), Expected(0, SoundStream::kHeadFrames));
}

// Whatever the mixing has moved the voice over in the last kRewriteFrames frames is still there
// for it to go back to, without waiting for the reader: in the middle, just past the wrap, and
// after the voice started again from the beginning.
TEST_F(SoundStreamTest, KeepsWhatTheMixingMayGoBackTo) {
  struct Case {
    const char* name;
    std::size_t playedTo;    // played from 0 on
    std::size_t restartFor;  // then played from the start for these frames, if any
  };
  const Case cases[] = {{"in the middle", 200000, 0},
                        {"just past the wrap", kLength + 4096, 0},
                        {"after a start from the beginning", 200000, 4096}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto stream = Open();
    ASSERT_TRUE(PlayThrough(*stream, 0, c.playedTo));
    if (c.restartFor > 0) {
      ASSERT_TRUE(PlayThrough(*stream, 0, c.restartFor));
    }
    ASSERT_TRUE(WaitFor([&] { return stream->Settled(); }));
    const std::size_t back = c.playedTo - kRewriteFrames;
    EXPECT_EQ(Borrow(*stream, back, kRewriteFrames), Expected(back, kRewriteFrames));
  }
}

// The mixing borrows while the reader is stuck in a read: it gets what was read ahead before the
// stall and then silence, at once; once the read is over the reader catches up from where the
// voice has got to.
TEST_F(SoundStreamTest, AStalledReadPlaysSilenceWithoutWaitingAndCatchesUp) {
  auto stream = Open();
  ASSERT_TRUE(WaitFor([&] { return stream->Settled(); }));
  file->Close();
  struct Reopen {
    FakeFile* file;
    ~Reopen() { file->Open(); }
  } reopen{file.get()};
  constexpr std::size_t kReadAhead = SoundStream::kAheadFrames;
  constexpr std::size_t kBorrowed = 60000;
  auto borrowed = std::async(std::launch::async, [&] { return Borrow(*stream, 0, kBorrowed); });
  ASSERT_EQ(borrowed.wait_for(std::chrono::seconds(10)), std::future_status::ready)
      << "the mixing waited for the reader";
  const std::vector<int> heard = borrowed.get();
  EXPECT_EQ(std::vector<int>(heard.begin(), heard.begin() + kReadAhead), Expected(0, kReadAhead));
  EXPECT_EQ(std::vector<int>(heard.begin() + kReadAhead, heard.end()),
            std::vector<int>(kBorrowed - kReadAhead, 0));
  EXPECT_FALSE(stream->Settled());
  file->Open();
  EXPECT_TRUE(PlayThrough(*stream, kBorrowed, kBorrowed + 20000));
}

// Played through a voice, a streamed sound is the very sound BuildVoice makes of it whole, its
// pan and volume included, mono or stereo.
TEST(StreamedVoiceTest, PlaysAsTheWholeVoiceWould) {
  for (const int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    SoundHeader header = PcmHeader(channels, 44100, 16);
    header.pan = -1500;
    header.volume = -600;
    std::vector<std::uint8_t> samples = StereoSamples(kLength / 4);  // mono: twice as many frames
    header.dataSize = static_cast<std::int32_t>(samples.size());
    FakeFile file(samples);
    SoundVoice streamed = StreamVoice(header, file.Reader());
    SoundVoice whole = BuildVoice(header, samples);
    ASSERT_EQ(streamed.FrameCount(), whole.FrameCount());
    EXPECT_GE(streamed.peak, whole.peak);
    streamed.playing = whole.playing = true;
    std::vector<std::int32_t> mixed(2 * 4096);
    std::vector<std::int32_t> wanted(2 * 4096);
    for (std::size_t at = 0; at < whole.FrameCount(); at += 4096) {
      ASSERT_TRUE(WaitFor([&] { return streamed.stream->Settled(); }));
      std::fill(mixed.begin(), mixed.end(), 0);
      std::fill(wanted.begin(), wanted.end(), 0);
      MixVoice(streamed, mixed.data(), 4096);
      MixVoice(whole, wanted.data(), 4096);
      ASSERT_EQ(mixed, wanted) << "at frame " << at;
    }
  }
}

}  // namespace
}  // namespace zandrel
