/*
 * Converts between WAVE files and library sounds, working on a byte vector that holds the whole
 * file. Reading walks the chunks until it has a format block followed by sample data, skipping
 * other chunks and ignoring what comes after. Writing builds a plain header with a 16-byte format
 * block, then the samples. Helpers handle little-endian numbers and four-letter tags, and leave
 * bounds checks to their callers.
 */
#include "wav_file.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace zandrel {
namespace {

constexpr std::uint16_t kExtensible = 0xFFFE;

// Starts at the highest byte, so 44 AC (hex) gives 0xAC44, or 44100. Holds at most four bytes.
std::uint32_t Get(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
  return v;
}

void Put(std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Copies exactly four characters without the terminator, so shorter names need padding, as in "fmt
// ".
void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
  b.insert(b.end(), tag, tag + 4);
}

bool TagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
  return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

// Needs 16 readable bytes at `at`. The data size is not part of this block; ReadWavFile fills it
// in later.
SoundHeader ParseFormat(const std::vector<std::uint8_t>& b, std::size_t at) {
  SoundHeader h;
  h.formatTag = static_cast<std::uint16_t>(Get(b, at, 2));
  h.channels = static_cast<std::uint16_t>(Get(b, at + 2, 2));
  h.samplesPerSecond = Get(b, at + 4, 4);
  h.averageBytesPerSecond = Get(b, at + 8, 4);
  h.blockAlign = static_cast<std::uint16_t>(Get(b, at + 12, 2));
  h.bitsPerSample = static_cast<std::uint16_t>(Get(b, at + 14, 2));
  return h;
}

}  // namespace

LibrarySound ReadWavFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + fileName);
  const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), {});
  // The length test comes first because TagAt reads up to byte 12 unchecked. The size stored in
  // the RIFF header is not used; limits come from the real file length.
  if (b.size() < 12 || !TagAt(b, 0, "RIFF") || !TagAt(b, 8, "WAVE")) {
    throw std::runtime_error(fileName + " is not a WAVE file");
  }
  LibrarySound sound;
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::size_t size = Get(b, at + 4, 4);
    const std::size_t body = at + 8;
    // Subtracting cannot wrap, since the loop condition guarantees `body` is within the file.
    if (size > b.size() - body) throw std::runtime_error(fileName + " is cut short");
    if (TagAt(b, at, "fmt ") && size >= 16) {
      sound.header = ParseFormat(b, body);
      // An extensible block names its real format in the first two bytes of its sub-format.
      if (sound.header.formatTag == kExtensible && size >= 26) {
        // The sub-format starts 24 bytes into the block, hence the minimum size of 26. Replacing
        // the tag lets the sound be written back with a plain format block.
        sound.header.formatTag = static_cast<std::uint16_t>(Get(b, body + 24, 2));
      }
      haveFormat = true;
    } else if (TagAt(b, at, "data") && haveFormat) {
      sound.samples.assign(b.begin() + static_cast<std::ptrdiff_t>(body),
                           b.begin() + static_cast<std::ptrdiff_t>(body + size));
      sound.header.dataSize = static_cast<std::int32_t>(size);
      if (size == 0) throw std::runtime_error(fileName + " holds no samples");
      return sound;
    }
    // Chunks start on even offsets, so an odd size is followed by a padding byte: a size of 5
    // advances 8 + 5 + 1 = 14 bytes.
    at = body + size + (size & 1);
  }
  throw std::runtime_error(fileName + " has no format block before its samples");
}

void WriteWavFile(const std::string& fileName, const LibrarySound& sound) {
  const SoundHeader& h = sound.header;
  const std::size_t pad = sound.samples.size() % 2;
  std::vector<std::uint8_t> b;
  PutTag(b, "RIFF");
  // Counts everything after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // chunk's header, then samples and padding. Five sample bytes give 42, in a file of 50.
  Put(b, static_cast<std::uint32_t>(36 + sound.samples.size() + pad), 4);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put(b, 16, 4);
  Put(b, h.formatTag, 2);
  Put(b, h.channels, 2);
  Put(b, h.samplesPerSecond, 4);
  Put(b, h.averageBytesPerSecond, 4);
  Put(b, h.blockAlign, 2);
  Put(b, h.bitsPerSample, 2);
  PutTag(b, "data");
  // The padding byte is left out here, though the RIFF size includes it. The length comes from the
  // samples themselves, not from the header's dataSize.
  Put(b, static_cast<std::uint32_t>(sound.samples.size()), 4);
  b.insert(b.end(), sound.samples.begin(), sound.samples.end());
  if (pad != 0) b.push_back(0);
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  // Closing flushes the buffer, so the single check below catches a failed open, write or flush.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + fileName);
}

}  // namespace zandrel
