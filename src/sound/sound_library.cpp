#include "sound_library.h"

#include <fcntl.h>
#include <ext/stdio_filebuf.h>

#include <algorithm>
#include <fstream>
#include <istream>
#include <limits>
#include <new>
#include <sstream>
#include <stdexcept>

#include "game/message.h"
#include "game/regular_file.h"

namespace zandrel {
namespace {

constexpr std::size_t kFileHeaderSize = 8;

std::uint16_t Get16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t Get32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void Put16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Reads exactly `size` bytes or fails the way a short stream read does.
void ReadExact(std::istream& in, void* target, std::size_t size) {
  in.read(static_cast<char*>(target), static_cast<std::streamsize>(size));
  if (static_cast<std::size_t>(in.gcount()) != size) throw MessageError(MessageId::StreamReadError);
}

bool IsSignature(const std::uint8_t* p) {
  return (p[0] == 'S' || p[0] == 's') && (p[1] == 'L' || p[1] == 'l') && p[2] == '1' && p[3] == '0';
}

}  // namespace

SoundHeader SoundHeader::Decode(const std::array<std::uint8_t, kSize>& bytes) {
  const std::uint8_t* p = bytes.data();
  SoundHeader h;
  h.formatTag = Get16(p);
  h.channels = Get16(p + 2);
  h.samplesPerSecond = Get32(p + 4);
  h.averageBytesPerSecond = Get32(p + 8);
  h.blockAlign = Get16(p + 12);
  h.bitsPerSample = Get16(p + 14);
  h.extraFormatSize = Get16(p + 16);
  h.pan = static_cast<std::int32_t>(Get32(p + 32));
  h.volume = static_cast<std::int32_t>(Get32(p + 36));
  h.dataSize = static_cast<std::int32_t>(Get32(p + 40));
  return h;
}

std::array<std::uint8_t, SoundHeader::kSize> SoundHeader::Encode() const {
  std::array<std::uint8_t, kSize> bytes{};
  std::uint8_t* p = bytes.data();
  Put16(p, formatTag);
  Put16(p + 2, channels);
  Put32(p + 4, samplesPerSecond);
  Put32(p + 8, averageBytesPerSecond);
  Put16(p + 12, blockAlign);
  Put16(p + 14, bitsPerSample);
  Put16(p + 16, extraFormatSize);
  Put32(p + 32, static_cast<std::uint32_t>(pan));
  Put32(p + 36, static_cast<std::uint32_t>(volume));
  Put32(p + 40, static_cast<std::uint32_t>(dataSize));
  return bytes;
}

SoundHeader PcmHeader(int channels, int samplesPerSecond, int bitsPerSample) {
  SoundHeader h;
  h.channels = static_cast<std::uint16_t>(channels);
  h.samplesPerSecond = static_cast<std::uint32_t>(samplesPerSecond);
  h.bitsPerSample = static_cast<std::uint16_t>(bitsPerSample);
  h.blockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
  h.averageBytesPerSecond = h.samplesPerSecond * h.blockAlign;
  return h;
}

void SoundLibrary::LoadSoundLibrary(const std::string& name) {
  fileName.clear();
  RegularFile file = RegularFile::Open(name, O_RDONLY);
  if (!file.IsOpen()) {
    sounds = {};
    throw MessageError(MessageId::CannotOpenFile, {name});
  }
  const std::uint64_t length = file.Size();
  __gnu_cxx::stdio_filebuf<char> buffer(file.Release(), std::ios::in | std::ios::binary);
  std::istream in(&buffer);
  ReadRecords(in, length);
  fileName = name;
}

void SoundLibrary::LoadSoundLibraryFromBytes(std::string_view bytes) {
  fileName.clear();
  std::istringstream in{std::string(bytes), std::ios::binary};
  ReadRecords(in, bytes.size());
}

void SoundLibrary::ReadRecords(std::istream& in, std::uint64_t length) {
  sounds.clear();
  try {
    std::uint8_t fileHeader[kFileHeaderSize];
    ReadExact(in, fileHeader, kFileHeaderSize);
    if (!IsSignature(fileHeader)) throw MessageError(MessageId::NotASoundLibrary);
    const auto count = static_cast<std::int32_t>(Get32(fileHeader + 4));
    if (count < 1) throw MessageError(MessageId::NoSoundsInLibrary);

    // A record takes at least a header and one sample byte, so the file bounds the list.
    std::uint64_t left = length - std::min<std::uint64_t>(length, kFileHeaderSize);
    sounds.reserve(std::min<std::uint64_t>(static_cast<std::uint64_t>(count),
                                           left / (SoundHeader::kSize + 1)));
    for (std::int32_t i = 0; i < count; ++i) {
      std::array<std::uint8_t, SoundHeader::kSize> headerBytes;
      ReadExact(in, headerBytes.data(), headerBytes.size());
      left -= std::min<std::uint64_t>(left, SoundHeader::kSize);
      LibrarySound sound{SoundHeader::Decode(headerBytes), {}};
      const std::int32_t size = sound.header.dataSize;
      if (size == 0) throw MessageError(MessageId::EmptySound);
      if (size < 0 || static_cast<std::uint64_t>(size) > left) {
        throw MessageError(MessageId::StreamReadError);
      }
      sound.samples.resize(static_cast<std::size_t>(size));
      ReadExact(in, sound.samples.data(), sound.samples.size());
      left -= static_cast<std::uint64_t>(size);
      sounds.push_back(std::move(sound));
    }
  } catch (const std::bad_alloc&) {
    sounds = {};
    throw MessageError(MessageId::OutOfMemory);
  } catch (...) {
    sounds = {};
    throw;
  }
}

std::vector<std::uint8_t> SoundLibrary::TakeSamples(std::size_t index) {
  std::vector<std::uint8_t> taken;
  taken.swap(sounds.at(index).samples);
  return taken;
}

void WriteSoundLibrary(const std::string& name, const std::vector<LibrarySound>& sounds) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  if (!out) throw MessageError(MessageId::CannotCreateFile, {name});
  std::uint8_t fileHeader[kFileHeaderSize] = {'S', 'L', '1', '0'};
  Put32(fileHeader + 4, static_cast<std::uint32_t>(sounds.size()));
  out.write(reinterpret_cast<const char*>(fileHeader), kFileHeaderSize);
  for (const LibrarySound& sound : sounds) {
    SoundHeader header = sound.header;
    header.dataSize = static_cast<std::int32_t>(sound.samples.size());
    const auto bytes = header.Encode();
    out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    out.write(reinterpret_cast<const char*>(sound.samples.data()),
              static_cast<std::streamsize>(sound.samples.size()));
  }
  out.close();
  if (!out) throw MessageError(MessageId::CannotWriteFile, {name});
}

}  // namespace zandrel
