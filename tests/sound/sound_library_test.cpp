/*
 * Builds sound library files byte by byte, well formed and broken, and checks what SoundLibrary
 * makes of them. Small helpers append little-endian fields and join them into a file header and
 * records, and the fixture writes the result to a directory of its own and loads it. Failure tests
 * first load a good library, so that an empty one afterwards proves the failed load cleared it.
 * Other tests replace or delete the file after loading to show where samples are read from, and
 * the last compares the writer's output with the same hand-made layout.
 */
#include "sound/sound_library.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace zandrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the lowest `size` bytes of v, low byte first, for sizes up to 4: 22050 is 0x5622 and
// becomes 22 56 00 00. Callers cast negative values to unsigned first, so −300 becomes D4 FE FF
// FF.
void Put(Bytes& b, std::uint32_t v, int size) {
  for (int i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Eight bytes for a four-letter signature. The count is written as given, whether or not as many
// records follow, which is how the failure cases make it lie.
Bytes FileHeader(const std::string& signature, std::int32_t count) {
  Bytes b(signature.begin(), signature.end());
  Put(b, static_cast<std::uint32_t>(count), 4);
  return b;
}

// One record laid out by hand: a mono 16-bit 22050 Hz format block, reserved bytes, pan, volume,
// data size, samples.
Bytes Record(std::int32_t pan, std::int32_t volume, std::int32_t dataSize, const Bytes& samples) {
  // The data size is a parameter apart from the samples, so a record can claim more or fewer bytes
  // than it carries.
  Bytes b;
  // From here: PCM tag 1, one channel, 22050 frames and 44100 bytes a second, 2 bytes a frame, 16
  // bits a sample.
  Put(b, 1, 2);
  Put(b, 1, 2);
  Put(b, 22050, 4);
  Put(b, 44100, 4);
  Put(b, 2, 2);
  Put(b, 16, 2);
  // With the 14 bytes below this makes the 16 that the writer test expects as zeros, and brings
  // the header to 44 bytes before the samples.
  Put(b, 0, 2);
  b.insert(b.end(), 14, 0xAB);  // reserved: never read
  Put(b, static_cast<std::uint32_t>(pan), 4);
  Put(b, static_cast<std::uint32_t>(volume), 4);
  Put(b, static_cast<std::uint32_t>(dataSize), 4);
  b.insert(b.end(), samples.begin(), samples.end());
  return b;
}

// The honest form: neutral pan and volume, and a data size that matches the samples.
Bytes Record(const Bytes& samples) {
  return Record(0, 0, static_cast<std::int32_t>(samples.size()), samples);
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Works on its own copy. Meant for sizes below the current one, since a larger size would pad with
// zeros instead of cutting.
Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// Each record carries its own index as its first sample byte, so the records differ. One takes 46
// bytes: 44 of header and 2 of samples.
Bytes Records(int count) {
  Bytes all;
  for (int i = 0; i < count; ++i) {
    const Bytes r = Record({static_cast<std::uint8_t>(i), 0});
    all.insert(all.end(), r.begin(), r.end());
  }
  return all;
}

class SoundLibraryFileTest : public testing::Test {
 protected:
  // The stream is a temporary that closes at the end of its statement, so the file is complete
  // before the path is returned. Writing again under the same name replaces the earlier file.
  std::string Write(const Bytes& bytes, const std::string& name = "lib.sdl") {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // A library that already holds sounds and a name, so a failed load has something to forget.
  void LoadGoodFirst() {
    // Has its own file name, so the file under test never overwrites the good one.
    library.LoadSoundLibrary(Write(Join({FileHeader("SL10", 2), Records(2)}), "good.sdl"));
    ASSERT_EQ(library.Count(), 2u);
  }

  std::string dir = testing::TempDir() + "sound_library_test_" +
                    testing::UnitTest::GetInstance()->current_test_info()->name();
  SoundLibrary library;

  void SetUp() override { std::filesystem::create_directories(dir); }
  // Runs while `library` still exists and may hold its file open; POSIX allows a file to be
  // removed in that state.
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(SoundLibraryFileTest, ReadsEveryHeaderFieldAndTheSamples) {
  const std::string path = Write(
      Join({FileHeader("SL10", 2), Record(-2500, -300, 4, {1, 2, 3, 4}), Record(1, 2, 1, {9})}));
  // The second record is only read correctly if the first was stepped over by exactly its header
  // and 4 sample bytes. Its single byte is half a 16-bit frame, and the load accepts it: it does
  // not compare size with format.
  library.LoadSoundLibrary(path);
  ASSERT_EQ(library.Count(), 2u);
  EXPECT_EQ(library.FileName(), path);
  const SoundHeader& h = library.Sound(0).header;
  EXPECT_EQ(h.formatTag, 1);
  EXPECT_EQ(h.channels, 1);
  EXPECT_EQ(h.samplesPerSecond, 22050u);
  EXPECT_EQ(h.averageBytesPerSecond, 44100u);
  EXPECT_EQ(h.blockAlign, 2);
  EXPECT_EQ(h.bitsPerSample, 16);
  EXPECT_EQ(h.pan, -2500);
  EXPECT_EQ(h.volume, -300);
  EXPECT_EQ(h.dataSize, 4);
  EXPECT_EQ(library.Sound(0).samples, (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(library.Sound(1).header.pan, 1);
  EXPECT_EQ(library.Sound(1).header.volume, 2);
  EXPECT_EQ(library.Sound(1).samples, Bytes{9});
}

struct FileCase {
  const char* name;
  Bytes bytes;
  const char* message;  // nullptr: the load succeeds
  // Used only where the load succeeds; after a failure the test demands zero outright.
  std::size_t count;
};

// Each case alters one thing about a good file. The count and sizes are believed only as far as
// the bytes reach: a count of 3 over two records fails at the third, while spare bytes after the
// last counted record are ignored. Zero and negative values do not always share a message, so both
// are listed.
std::vector<FileCase> FileCases() {
  constexpr std::int32_t kMax = 0x7fffffff;
  const Bytes good = Records(2);
  // In ZeroByteInSignature the explicit length 4 keeps the zero byte, at which a C string would
  // end. The literal is split because "\010" would be read as a single octal escape.
  return {
      {"Good", Join({FileHeader("SL10", 2), good}), nullptr, 2},
      {"LowerCaseSignature", Join({FileHeader("sl10", 2), good}), nullptr, 2},
      {"MixedCaseSignature", Join({FileHeader("Sl10", 2), good}), nullptr, 2},
      {"TwelveSounds", Join({FileHeader("SL10", 12), Records(12)}), nullptr, 12},
      {"BytesAfterTheLastRecord", Join({FileHeader("SL10", 2), good, Bytes(7, 0x55)}), nullptr, 2},
      {"WrongSignature", Join({FileHeader("SL11", 2), good}), "Not a valid Sound Library File", 0},
      {"LowerCaseDigitsAreNotLetters", Join({FileHeader("SLl0", 2), good}),
       "Not a valid Sound Library File", 0},
      {"ZeroByteInSignature",
       Join({FileHeader(std::string("S\0"
                                    "10",
                                    4),
                        2),
             good}),
       "Not a valid Sound Library File", 0},
      {"ShorterThanTheFileHeader", Bytes{'S', 'L', '1'}, "Stream read error", 0},
      {"CountZero", Join({FileHeader("SL10", 0), good}), "TDGCSounds: GemMem Failed for FSounds",
       0},
      {"CountNegative", Join({FileHeader("SL10", -5), good}),
       "TDGCSounds: GemMem Failed for FSounds", 0},
      // Reserving for the count itself would ask for hundreds of gigabytes: "Out of memory".
      {"CountHuge", Join({FileHeader("SL10", kMax), Records(1)}), "Stream read error", 0},
      {"DataSizeZero", Join({FileHeader("SL10", 1), Record(0, 0, 0, {})}),
       "TDGCSounds: GemMem Failed for Sound.Data", 0},
      {"DataSizeNegative", Join({FileHeader("SL10", 1), Record(0, 0, -4, {1, 2, 3, 4})}),
       "Stream read error", 0},
      {"DataSizeHuge", Join({FileHeader("SL10", 1), Record(0, 0, kMax, {1, 2, 3, 4})}),
       "Stream read error", 0},
      {"CutInsideAHeader", Join({FileHeader("SL10", 2), Record({1, 2}), Cut(Record({3, 4}), 30)}),
       "Stream read error", 0},
      {"CutInsideTheSamples",
       Join({FileHeader("SL10", 2), Record({1, 2}), Record(0, 0, 6, {3, 4})}), "Stream read error",
       0},
      {"FewerRecordsThanCounted", Join({FileHeader("SL10", 3), good}), "Stream read error", 0},
  };
}

TEST_F(SoundLibraryFileTest, LoadsOrFailsWithTheMessageAndLeavesNothingBehind) {
  for (const FileCase& c : FileCases()) {
    SCOPED_TRACE(c.name);
    // Fills the library anew in every round. Without it, a library emptied by the previous case
    // would meet the checks for zero sounds and no name by itself.
    LoadGoodFirst();
    const std::string path = Write(c.bytes);
    if (c.message == nullptr) {
      library.LoadSoundLibrary(path);
      EXPECT_EQ(library.Count(), c.count);
      EXPECT_EQ(library.FileName(), path);
      continue;
    }
    try {
      library.LoadSoundLibrary(path);
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(library.Count(), 0u);
    EXPECT_EQ(library.FileName(), "");
  }
}

// Taken samples come from what the load read, whatever has become of the file since.
TEST_F(SoundLibraryFileTest, TakenSamplesAreThoseTheLoadRead) {
  const std::string path =
      Write(Join({FileHeader("SL10", 2), Record({1, 2, 3, 4}), Record({7, 8})}));
  library.LoadSoundLibrary(path);
  std::filesystem::remove(path);
  // Taken in reverse order, so each sound must be found by its index and not by the order of
  // reading.
  EXPECT_EQ(library.TakeSamples(1), (Bytes{7, 8}));
  EXPECT_EQ(library.TakeSamples(0), (Bytes{1, 2, 3, 4}));
  // Taking hands the samples over and leaves none behind, but the header stays, so the size is
  // still known for a later read.
  EXPECT_TRUE(library.Sound(0).samples.empty());
  EXPECT_EQ(library.Sound(0).header.dataSize, 4);
}

// A sound larger than the library holds is left in the file and read through the descriptor the
// load opened, as are short samples taken a second time (a rebuild): a file moved over the name
// since, or one cut short, changes nothing that the descriptor still reads.
TEST_F(SoundLibraryFileTest, ALongSoundIsLeftInTheFileAndReadThroughTheLoadsDescriptor) {
  // Just past the limit for holding a sound in memory; the two extra bytes are one whole 16-bit
  // frame.
  Bytes longSamples(SoundLibrary::kLargestHeld + 2);
  // Neighbouring bytes differ, so a read at a wrong offset shows. The bytes from 1000 on are 88,
  // 95, 102, 109.
  for (std::size_t i = 0; i < longSamples.size(); ++i)
    longSamples[i] = static_cast<std::uint8_t>(i * 7);
  const std::string path =
      Write(Join({FileHeader("SL10", 2), Record({1, 2}), Record(longSamples)}));
  library.LoadSoundLibrary(path);
  EXPECT_FALSE(library.LeftInFile(0));
  EXPECT_TRUE(library.LeftInFile(1));
  EXPECT_TRUE(library.Sound(1).samples.empty());
  EXPECT_EQ(library.Sound(1).header.dataSize, static_cast<std::int32_t>(longSamples.size()));
  // Puts another file of the same layout under the name, with 9, 9 and zeros for samples. A read
  // that opened the path again would find valid records and return those instead.
  std::filesystem::rename(
      Write(Join({FileHeader("SL10", 2), Record({9, 9}), Record(Bytes(longSamples.size(), 0))}),
            "other.sdl"),
      path);
  std::uint8_t part[4] = {};
  // The reader's offsets count from the start of the sound, not of the file.
  EXPECT_EQ(library.ReaderOf(1)(1000, part, sizeof part), sizeof part);
  EXPECT_EQ(Bytes(part, part + 4), Bytes(longSamples.begin() + 1000, longSamples.begin() + 1004));
  // Only one byte is left at this offset, so a request for four returns 1 instead of failing.
  EXPECT_EQ(library.ReaderOf(1)(longSamples.size() - 1, part, sizeof part), 1u) << "its own end";
  EXPECT_EQ(library.TakeSamples(1), longSamples);
  // The first take hands over the samples held in memory. The second finds none there and has to
  // go back to the descriptor.
  EXPECT_EQ(library.TakeSamples(0), (Bytes{1, 2}));
  EXPECT_EQ(library.TakeSamples(0), (Bytes{1, 2})) << "read again";
  std::filesystem::resize_file(path, 0);  // the file moved over the name: not the one read
  std::filesystem::remove(path);
  EXPECT_EQ(library.TakeSamples(1), longSamples);
}

TEST_F(SoundLibraryFileTest, MissingFileNamesTheFileAndEmptiesTheLibrary) {
  LoadGoodFirst();
  try {
    library.LoadSoundLibrary("no-such-dir/sndfx.sdl");
    FAIL() << "loaded";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Cannot open file no-such-dir/sndfx.sdl");
  }
  EXPECT_EQ(library.Count(), 0u);
  EXPECT_EQ(library.FileName(), "");
}

// A directory gets the same message as a missing file, although POSIX lets one be opened for
// reading; without its own check the failure would surface later, as a read error.
TEST_F(SoundLibraryFileTest, DirectoryCannotBeOpened) {
  LoadGoodFirst();
  try {
    library.LoadSoundLibrary(dir);
    FAIL() << "loaded";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), "Cannot open file " + dir);
  }
  EXPECT_EQ(library.Count(), 0u);
}

TEST_F(SoundLibraryFileTest, FromBytesReadsTheSameWayAndKeepsNoName) {
  // Gives the library a file name first, so the empty name below shows that loading from bytes
  // clears it.
  LoadGoodFirst();
  const Bytes bytes = Join({FileHeader("sL10", 3), Records(3)});
  library.LoadSoundLibraryFromBytes({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  EXPECT_EQ(library.Count(), 3u);
  EXPECT_EQ(library.FileName(), "");
  // No complete record follows the signature, so the load throws, and the three sounds loaded just
  // before are gone as well.
  EXPECT_THROW(library.LoadSoundLibraryFromBytes("SL10\1\0\0"), std::runtime_error);
  EXPECT_EQ(library.Count(), 0u);
}

TEST_F(SoundLibraryFileTest, WrittenFileHasTheLayoutTheReaderExpects) {
  // Two channels of 16 bits make 4 bytes a frame, and 48000 × 4 = 192000 bytes a second; both
  // derived values are expected in the file below.
  SoundHeader header = PcmHeader(2, 48000, 16);
  header.pan = 1234;
  header.volume = -600;
  const Bytes samples = {10, 20, 30, 40, 50, 60, 70, 80};
  const std::string path = dir + "/written.sdl";
  WriteSoundLibrary(path, {{header, samples}, {PcmHeader(1, 8000, 8), {7}}});

  std::ifstream in(path, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  const Bytes bytes((std::istreambuf_iterator<char>(in)), {});
  Bytes expected = FileHeader("SL10", 2);
  Put(expected, 1, 2);
  Put(expected, 2, 2);
  Put(expected, 48000, 4);
  Put(expected, 192000, 4);
  Put(expected, 4, 2);
  Put(expected, 16, 2);
  expected.insert(expected.end(), 16, 0);
  Put(expected, 1234, 4);
  Put(expected, static_cast<std::uint32_t>(-600), 4);
  // The test sets no data size in the header, so the writer has to take 8 from the samples.
  Put(expected, 8, 4);
  expected.insert(expected.end(), samples.begin(), samples.end());
  // The first part is 8 + 44 + 8 = 60 bytes. The second record adds a header and one sample byte,
  // which makes 105 with a 44-byte header.
  ASSERT_EQ(bytes.size(), expected.size() + SoundHeader::kSize + 1);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(expected.size())), expected);

  // The byte comparison stops after the first record; reading the file back covers the second.
  library.LoadSoundLibrary(path);
  ASSERT_EQ(library.Count(), 2u);
  EXPECT_EQ(library.Sound(1).header.samplesPerSecond, 8000u);
  EXPECT_EQ(library.Sound(1).header.blockAlign, 1);
  EXPECT_EQ(library.Sound(1).samples, Bytes{7});
}

}  // namespace
}  // namespace zandrel
