/*
 * Reads and writes a library of sounds packed into one file: an eight-byte file header holding a
 * signature and a count, then one 44-byte header and its sample bytes per sound. Both loads feed a
 * small read function to ReadRecords, which walks the records in order and fills the sounds and
 * their offsets side by side. Long sounds in a file are only located, not read; TakeSamples and
 * ReaderOf fetch them later through the descriptor that stays open. A load either succeeds whole
 * or leaves no sounds behind.
 */
#include "sound_library.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <new>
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
  // Each byte is widened to unsigned before its shift: as a promoted int, a top byte of 128 or
  // more shifted by 24 would not fit.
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

// Reads up to `size` bytes at `offset`, going on after short reads and interruptions; gives how
// many it read.
std::size_t ReadFileAt(int fd, std::uint64_t offset, std::uint8_t* target, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    // pread takes its own offset and leaves the descriptor's position alone, so several readers
    // can share one descriptor without disturbing each other.
    const ssize_t n = pread(fd, target + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    // Zero is the end of the file and a negative count a real error; both end the loop with what
    // was read so far, and the caller compares that with what it wanted.
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

bool IsSignature(const std::uint8_t* p) {
  return (p[0] == 'S' || p[0] == 's') && (p[1] == 'L' || p[1] == 'l') && p[2] == '1' && p[3] == '0';
}

}  // namespace

// Fields are little-endian at fixed offsets. Bytes 18 to 31 are not looked at, so they do not
// survive a Decode followed by an Encode.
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
  // Zeroed first, because bytes 18 to 31 belong to no field and are written as they stand.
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
  // For 2 channels at 16 bits this gives 2 * 16 / 8 = 4 bytes a frame; at 44100 frames a second
  // the next line then gives 176400.
  h.blockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
  h.averageBytesPerSecond = h.samplesPerSecond * h.blockAlign;
  return h;
}

void SoundLibrary::LoadSoundLibrary(const std::string& name) {
  fileName.clear();
  file.reset();
  auto opened = std::make_shared<RegularFile>(RegularFile::Open(name, O_RDONLY));
  if (!opened->IsOpen()) {
    sounds = {};
    throw MessageError(MessageId::CannotOpenFile, {name});
  }
  const int fd = opened->Fd();
  ReadRecords(
      [fd](std::uint64_t offset, void* target, std::size_t size) {
        return ReadFileAt(fd, offset, static_cast<std::uint8_t*>(target), size) == size;
      },
      opened->Size(), true);
  // Kept only once every record has been read, so a load that throws leaves no file and no name.
  // Readers handed out earlier hold their own share of the previous file.
  file = std::move(opened);
  fileName = name;
}

void SoundLibrary::LoadSoundLibraryFromBytes(std::string_view bytes) {
  fileName.clear();
  file.reset();
  ReadRecords(
      [bytes](std::uint64_t offset, void* target, std::size_t size) {
        // The offset is tested first, so the subtraction cannot wrap below zero.
        if (offset > bytes.size() || size > bytes.size() - offset) return false;
        std::memcpy(target, bytes.data() + offset, size);
        return true;
      },
      bytes.size(), false);
}

// Every read must be whole, or the file is cut short: "Stream read error".
void SoundLibrary::ReadRecords(const ReadAt& read, std::uint64_t length, bool leaveLong) {
  sounds.clear();
  offsets.clear();
  auto readExact = [&read](std::uint64_t offset, void* target, std::size_t size) {
    if (!read(offset, target, size)) throw MessageError(MessageId::StreamReadError);
  };
  try {
    std::uint8_t fileHeader[kFileHeaderSize];
    readExact(0, fileHeader, kFileHeaderSize);
    if (!IsSignature(fileHeader)) throw MessageError(MessageId::NotASoundLibrary);
    // Read as signed, so a count with its top bit set turns negative and is refused with zero.
    const auto count = static_cast<std::int32_t>(Get32(fileHeader + 4));
    if (count < 1) throw MessageError(MessageId::NoSoundsInLibrary);

    // A record takes at least a header and one sample byte, so the file bounds the list.
    std::uint64_t left = length - std::min<std::uint64_t>(length, kFileHeaderSize);
    // The count is only what the file claims. With 90 bytes left, at most 90 / 45 = 2 entries are
    // reserved, whatever the count says.
    sounds.reserve(std::min<std::uint64_t>(static_cast<std::uint64_t>(count),
                                           left / (SoundHeader::kSize + 1)));
    std::uint64_t at = kFileHeaderSize;
    for (std::int32_t i = 0; i < count; ++i) {
      std::array<std::uint8_t, SoundHeader::kSize> headerBytes;
      readExact(at, headerBytes.data(), headerBytes.size());
      at += SoundHeader::kSize;
      left -= std::min<std::uint64_t>(left, SoundHeader::kSize);
      LibrarySound sound{SoundHeader::Decode(headerBytes), {}};
      const std::int32_t size = sound.header.dataSize;
      if (size == 0) throw MessageError(MessageId::EmptySound);
      // Checked before the resize, so a size larger than the rest of the file never leads to an
      // allocation. It also covers sounds left in the file, whose bytes are not read here.
      if (size < 0 || static_cast<std::uint64_t>(size) > left) {
        throw MessageError(MessageId::StreamReadError);
      }
      // A sound of exactly 1048576 bytes is still read; one byte more and its samples stay empty,
      // with just its offset noted.
      if (!leaveLong || static_cast<std::size_t>(size) <= kLargestHeld) {
        sound.samples.resize(static_cast<std::size_t>(size));
        readExact(at, sound.samples.data(), sound.samples.size());
      }
      // One offset per sound, held or not, so both lists share an index and a held sound can be
      // read again once taken.
      offsets.push_back(at);
      at += static_cast<std::uint64_t>(size);
      left -= static_cast<std::uint64_t>(size);
      sounds.push_back(std::move(sound));
    }
  } catch (const std::bad_alloc&) {
    sounds = {};
    offsets = {};
    throw MessageError(MessageId::OutOfMemory);
  } catch (...) {
    // Drops the records read before the failure, then passes the same exception on.
    sounds = {};
    offsets = {};
    throw;
  }
}

bool SoundLibrary::LeftInFile(std::size_t index) const {
  // Goes by size, not by whether samples are held, so the answer stays the same after TakeSamples.
  // A library read from bytes has no file and holds even its long sounds.
  return file != nullptr && static_cast<std::size_t>(Sound(index).header.dataSize) > kLargestHeld;
}

std::vector<std::uint8_t> SoundLibrary::TakeSamples(std::size_t index) {
  std::vector<std::uint8_t> taken;
  // The swap moves the block out without copying it; a bad index throws here, before anything
  // changes.
  taken.swap(sounds.at(index).samples);
  // Empty means already taken or left in the file. Without a file there is nothing to read again,
  // so a second take gives an empty block.
  if (!taken.empty() || file == nullptr) return taken;
  taken.resize(static_cast<std::size_t>(sounds[index].header.dataSize));
  if (ReaderOf(index)(0, taken.data(), taken.size()) != taken.size()) {
    throw MessageError(MessageId::StreamReadError);
  }
  return taken;
}

SampleReader SoundLibrary::ReaderOf(std::size_t index) const {
  const auto size = static_cast<std::uint64_t>(Sound(index).header.dataSize);
  // The file, start and size are captured by value, so the reader does not depend on the library
  // and goes on working after it is reloaded or destroyed.
  return [file = file, start = offsets.at(index), size](std::uint64_t offset, std::uint8_t* target,
                                                        std::size_t count) -> std::size_t {
    if (file == nullptr || offset >= size) return 0;
    // Keeps a read from running into the next sound's header: at offset 900 of a 1000-byte sound,
    // a request for 300 becomes 100. The test above ensures the subtraction cannot wrap.
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size - offset));
    return ReadFileAt(file->Fd(), start + offset, target, count);
  };
}

void WriteSoundLibrary(const std::string& name, const std::vector<LibrarySound>& sounds) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  if (!out) throw MessageError(MessageId::CannotCreateFile, {name});
  std::uint8_t fileHeader[kFileHeaderSize] = {'S', 'L', '1', '0'};
  Put32(fileHeader + 4, static_cast<std::uint32_t>(sounds.size()));
  out.write(reinterpret_cast<const char*>(fileHeader), kFileHeaderSize);
  for (const LibrarySound& sound : sounds) {
    // A copy, so the caller's header keeps its own data size.
    SoundHeader header = sound.header;
    header.dataSize = static_cast<std::int32_t>(sound.samples.size());
    const auto bytes = header.Encode();
    out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    out.write(reinterpret_cast<const char*>(sound.samples.data()),
              static_cast<std::streamsize>(sound.samples.size()));
  }
  // Closing flushes what is still buffered, so the check must follow it. A stream that has failed
  // stays failed, so this one check also covers the writes above.
  out.close();
  if (!out) throw MessageError(MessageId::CannotWriteFile, {name});
}

}  // namespace zandrel
