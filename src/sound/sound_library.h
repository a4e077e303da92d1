#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
  std::vector<std::uint8_t> samples;
};

// The sounds of one library file, in file order, with the name of the file they came from.
class SoundLibrary {
 public:
  // Reads the whole file, replacing the sounds held. On failure the library is left empty and
  // nameless and MessageError carries the message.
  void LoadSoundLibrary(const std::string& fileName);
  // The same reader over bytes already in memory; the stored name stays empty.
  void LoadSoundLibraryFromBytes(std::string_view bytes);

  const std::string& FileName() const { return fileName; }
  std::size_t Count() const { return sounds.size(); }
  const LibrarySound& Sound(std::size_t index) const { return sounds.at(index); }
  // Hands one sound's samples over to its voice, leaving the library without them; the header
  // stays.
  std::vector<std::uint8_t> TakeSamples(std::size_t index);

 private:
  void ReadRecords(std::istream& in, std::uint64_t length);

  std::vector<LibrarySound> sounds;
  std::string fileName;
};

// Writes a library file; each header's data size is taken from its samples.
void WriteSoundLibrary(const std::string& fileName, const std::vector<LibrarySound>& sounds);

}  // namespace zandrel
