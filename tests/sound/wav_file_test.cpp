/*
 * Builds RIFF files byte by byte, or has WriteWavFile make them, and checks what ReadWavFile
 * returns. Put and Tag append to a byte vector, Write stores it in the test's own directory, and
 * the path goes to the reader. The reader has to step over foreign chunks, give back what was
 * written, and throw std::runtime_error for input it cannot take.
 */
#include "wav_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zandrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low `size` bytes of v, lowest first, as RIFF stores numbers: 32000 in 4 bytes
// becomes 00 7D 00 00.
void Put(Bytes& b, std::uint32_t v, int size) {
  for (int i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Copies exactly four characters and no terminating null, so "fmt " needs its trailing space.
void Tag(Bytes& b, const char* tag) {
  b.insert(b.end(), tag, tag + 4);
}

class WavFileTest : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string Write(const Bytes& bytes) {
    const std::string path = dir + "/in.wav";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  std::string dir = testing::TempDir() + "wav_file_test_" +
                    testing::UnitTest::GetInstance()->current_test_info()->name();
};

// A stereo 16-bit file with an odd-sized chunk before its format, as editors write them.
TEST_F(WavFileTest, ReadsFormatAndSamplesPastOtherChunks) {
  Bytes b;
  Tag(b, "RIFF");
  Put(b, 0, 4);
  Tag(b, "WAVE");
  Tag(b, "LIST");
  // The size leaves out the pad byte; a reader that skipped only 3 bytes would look for the next
  // tag one byte early.
  Put(b, 3, 4);
  b.insert(b.end(), {1, 2, 3, 0});  // three bytes and a pad byte
  Tag(b, "fmt ");
  Put(b, 16, 4);
  // 32000 frames a second of 2 channels * 2 bytes give 128000 bytes a second.
  for (auto [v, n] : {std::pair{1u, 2}, {2u, 2}, {32000u, 4}, {128000u, 4}, {4u, 2}, {16u, 2}}) {
    Put(b, v, n);
  }
  Tag(b, "data");
  Put(b, 8, 4);
  b.insert(b.end(), {1, 0, 2, 0, 3, 0, 4, 0});

  const LibrarySound sound = ReadWavFile(Write(b));
  EXPECT_EQ(sound.header.formatTag, 1);
  EXPECT_EQ(sound.header.channels, 2);
  EXPECT_EQ(sound.header.samplesPerSecond, 32000u);
  EXPECT_EQ(sound.header.blockAlign, 4);
  EXPECT_EQ(sound.header.dataSize, 8);
  EXPECT_EQ(sound.samples, (Bytes{1, 0, 2, 0, 3, 0, 4, 0}));
}

TEST_F(WavFileTest, WrittenFileReadsBack) {
  const LibrarySound sound{PcmHeader(1, 11025, 8), {128, 140, 150}};
  WriteWavFile(dir + "/out.wav", sound);
  const LibrarySound back = ReadWavFile(dir + "/out.wav");
  EXPECT_EQ(back.header.samplesPerSecond, 11025u);
  EXPECT_EQ(back.header.bitsPerSample, 8);
  EXPECT_EQ(back.samples, sound.samples);
}

TEST_F(WavFileTest, RefusesWhatIsNotAWaveFile) {
  EXPECT_THROW(ReadWavFile(Write({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '})),
               std::runtime_error);
  // The format chunk announces 100 bytes, but the file ends right after that size.
  Bytes cut;
  Tag(cut, "RIFF");
  Put(cut, 0, 4);
  Tag(cut, "WAVE");
  Tag(cut, "fmt ");
  Put(cut, 100, 4);
  EXPECT_THROW(ReadWavFile(Write(cut)), std::runtime_error);
  EXPECT_THROW(ReadWavFile(dir + "/missing.wav"), std::runtime_error);
}

}  // namespace
}  // namespace zandrel
