#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/regular_file.h"

namespace zandrel {

// The 44-byte header in front of each sound's samples. Bytes 0 … 19 are a wave format block;
// pan and volume are in hundredths of a decibel.
struct SoundHeader {
  static constexpr std::size_t kSize = 44;
  static constexpr std::uint16_t kPcm = 1;
  static constexpr std::uint16_t kFloat = 3;

  std::uint16_t formatTag = kPcm;
  std::uint16_t channels = 1;
  std::uint32_t samplesPerSecond = 44100;
  std::uint32_t averageBytesPerSecond = 88200;
  std::uint16_t blockAlign = 2;
  std::uint16_t bitsPerSample = 16;
  std::uint16_t extraFormatSize = 0;
  std::int32_t pan = 0;
  std::int32_t volume = 0;
  std::int32_t dataSize = 0;

  static SoundHeader Decode(const std::array<std::uint8_t, kSize>& bytes);
  std::array<std::uint8_t, kSize> Encode() const;
};

// A PCM header whose derived fields (block align, bytes per second) agree with the given ones.
SoundHeader PcmHeader(int channels, int samplesPerSecond, int bitsPerSample);

struct LibrarySound {
  SoundHeader header;
  std::vector<std::uint8_t> samples;  // empty for a sound left in its file
};

// Reads up to `size` bytes of one sound's samples, from `offset` within them, into `target`, and
// gives how many it read: fewer at the end of a file cut short since the load, none after a
// failed read.
using SampleReader =
    std::function<std::size_t(std::uint64_t offset, std::uint8_t* target, std::size_t size)>;

// The sounds of one library file, in file order, with the name of the file they came from.
class SoundLibrary {
 public:
  // A sound whose samples pass this size (the music) is left in a library file: it is read
  // through the descriptor the load opened, as it plays, and never held whole.
  static constexpr std::size_t kLargestHeld = std::size_t{1} << 20;

  // Reads the file's headers and the samples of every sound but those left in it, replacing the
  // sounds held, and keeps the file open. On failure the library is left empty and nameless and
  // MessageError carries the message.
  void LoadSoundLibrary(const std::string& fileName);
  // The same reader over bytes already in memory, which holds every sound; the stored name stays
  // empty.
  void LoadSoundLibraryFromBytes(std::string_view bytes);

  const std::string& FileName() const { return fileName; }
  std::size_t Count() const { return sounds.size(); }
  const LibrarySound& Sound(std::size_t index) const { return sounds.at(index); }
  bool LeftInFile(std::size_t index) const;
  // Hands one sound's samples over to its voice, leaving the library without them; the header
  // stays. Samples already taken, and those left in the file, are read again through the
  // descriptor the load opened (never the file's name, which may stand for another file by
  // now); "Stream read error" when the file no longer holds them.
  std::vector<std::uint8_t> TakeSamples(std::size_t index);
  // Reads one sound's samples through the descriptor the load opened, which it keeps open past the
  // library's next load; for a library read from bytes it reads nothing.
  SampleReader ReaderOf(std::size_t index) const;

 private:
  using ReadAt = std::function<bool(std::uint64_t offset, void* target, std::size_t size)>;
  void ReadRecords(const ReadAt& read, std::uint64_t length, bool leaveLong);

  std::vector<LibrarySound> sounds;
  std::vector<std::uint64_t> offsets;  // of each sound's samples in the file
  std::shared_ptr<const RegularFile> file;
  std::string fileName;
};

// Writes a library file; each header's data size is taken from its samples.
void WriteSoundLibrary(const std::string& fileName, const std::vector<LibrarySound>& sounds);

}  // namespace zandrel
