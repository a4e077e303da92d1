// Any bytes given to the sound library reader either load or fail with a message, leaving the
// library empty; nothing else may happen.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "sound/sound_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zandrel::SoundLibrary library;
  try {
    library.LoadSoundLibraryFromBytes({reinterpret_cast<const char*>(data), size});
  } catch (const std::runtime_error&) {
    if (library.Count() != 0) std::abort();
    return 0;
  }
  std::size_t total = 8;
  for (std::size_t i = 0; i < library.Count(); ++i) {
    const zandrel::LibrarySound& sound = library.Sound(i);
    if (sound.samples.size() != static_cast<std::size_t>(sound.header.dataSize)) std::abort();
    total += zandrel::SoundHeader::kSize + sound.samples.size();
  }
  if (library.Count() == 0 || total > size) std::abort();
  return 0;
}
