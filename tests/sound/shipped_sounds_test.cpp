// The sounds we ship, read back through the game's own reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/sound_slot.h"
#include "sound/sound_library.h"

namespace zandrel {
namespace {

constexpr int kBelowFullScale = 29204;  // −1 dBFS
constexpr int kQuietEnd = 64;           // first and last samples of an effect: inaudible

std::vector<int> Samples(const std::vector<std::uint8_t>& samples) {
  std::vector<int> values(samples.size() / 2);
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = static_cast<std::int16_t>(samples[2 * i] | samples[2 * i + 1] << 8);
  }
  return values;
}

int Peak(const std::vector<int>& values) {
  int peak = 0;
  for (int v : values) peak = std::max(peak, std::abs(v));
  return peak;
}

class ShippedSoundsTest : public testing::Test {
 protected:
  void SetUp() override { library.LoadSoundLibrary(ZANDREL_SHIPPED_SOUNDS); }
  SoundLibrary library;
};

TEST_F(ShippedSoundsTest, HoldsTenSoundsInTheFormatTheGameBuildsVoicesFrom) {
  ASSERT_GE(library.Count(), std::size_t{kSoundSlotCount});
  for (std::size_t slot = 0; slot < std::size_t{kSoundSlotCount}; ++slot) {
    SCOPED_TRACE(slot);
    const SoundHeader& h = library.Sound(slot).header;
    EXPECT_EQ(h.formatTag, SoundHeader::kPcm);
    EXPECT_EQ(h.bitsPerSample, 16);
    EXPECT_EQ(h.samplesPerSecond, 44100u);
    EXPECT_TRUE(h.channels == 1 || h.channels == 2);
    EXPECT_EQ(h.blockAlign, 2 * h.channels);
    EXPECT_EQ(h.averageBytesPerSecond, 44100u * h.blockAlign);
    EXPECT_EQ(h.pan, 0);
    EXPECT_GE(h.volume, -800);
    EXPECT_LE(h.volume, 0);
  }
}

TEST_F(ShippedSoundsTest, EffectsAreShortEnvelopedAndBelowFullScale) {
  ASSERT_GE(library.Count(), 10u);
  for (std::size_t slot = 0; slot < std::size_t{SlotIndex(SoundSlot::Music)}; ++slot) {
    SCOPED_TRACE(slot);
    const LibrarySound& sound = library.Sound(slot);
    const std::vector<int> values = Samples(sound.samples);
    const double seconds =
        static_cast<double>(sound.samples.size()) / sound.header.averageBytesPerSecond;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 1.5);
    EXPECT_LT(Peak(values), kBelowFullScale);
    EXPECT_GT(Peak(values), kBelowFullScale / 4) << "audible";
    EXPECT_LE(std::abs(values.front()), kQuietEnd);
    EXPECT_LE(std::abs(values.back()), kQuietEnd);
  }
}

TEST_F(ShippedSoundsTest, EffectsDifferFromEachOther) {
  ASSERT_GE(library.Count(), 9u);
  for (std::size_t a = 0; a < 9; ++a) {
    for (std::size_t b = a + 1; b < 9; ++b) {
      EXPECT_NE(library.Sound(a).samples, library.Sound(b).samples) << a << " and " << b;
    }
  }
}

TEST_F(ShippedSoundsTest, MusicIsALongLoopWithoutAClickAtItsSeam) {
  ASSERT_GE(library.Count(), 10u);
  // The music is left in the file, read as it plays; taking it reads it whole.
  const std::size_t slot = SlotIndex(SoundSlot::Music);
  ASSERT_TRUE(library.LeftInFile(slot));
  const SoundHeader& header = library.Sound(slot).header;
  const std::vector<std::uint8_t> samples = library.TakeSamples(slot);
  const std::vector<int> values = Samples(samples);
  const int channels = header.channels;
  EXPECT_GE(static_cast<double>(samples.size()) / header.averageBytesPerSecond, 20.0);
  EXPECT_LT(Peak(values), kBelowFullScale);
  // A click is a jump far bigger than the slope around it. The jump from the last frame back to
  // the first must stay within twice the biggest jump among the eight frames on either side of
  // the seam (the tune may be steep there: a kick starts on the first beat), or within the
  // ordinary jump between neighbouring samples where the seam is quiet.
  const std::size_t frames = values.size() / static_cast<std::size_t>(channels);
  auto at = [&](std::size_t frame, int c) {
    return values[(frame % frames) * static_cast<std::size_t>(channels) +
                  static_cast<std::size_t>(c)];
  };
  for (int c = 0; c < channels; ++c) {
    SCOPED_TRACE(c);
    int around = 100;
    for (std::size_t k = 1; k <= 8; ++k) {
      around = std::max(around, 2 * std::abs(at(frames - k, c) - at(frames - k - 1, c)));
      around = std::max(around, 2 * std::abs(at(k, c) - at(k - 1, c)));
    }
    EXPECT_LE(std::abs(at(0, c) - at(frames - 1, c)), around);
  }
}

}  // namespace
}  // namespace zandrel
