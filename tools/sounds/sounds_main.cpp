// Looks into sound library files and builds new ones from WAVE files, so that players can swap in
// sounds of their own:
//   zandrel-sounds list FILE
//   zandrel-sounds pack OUT [--pan P] [--volume V] WAV...   (options apply to the WAVs after them)
//   zandrel-sounds unpack FILE DIR                          (writes DIR/slot0.wav …)
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/sound_slot.h"
#include "sound/sound_library.h"
#include "wav_file.h"

namespace zandrel {
namespace {

// The game plays the first ten sounds of a library; any further ones are never heard.
std::string RoleOf(std::size_t index) {
  if (index >= static_cast<std::size_t>(kSoundSlotCount)) return "unused";
  return std::string(SlotRole(static_cast<SoundSlot>(index)));
}

void List(const std::string& fileName) {
  SoundLibrary library;
  library.LoadSoundLibrary(fileName);
  for (std::size_t i = 0; i < library.Count(); ++i) {
    const SoundHeader& h = library.Sound(i).header;
    const double seconds = h.averageBytesPerSecond == 0
                               ? 0.0
                               : static_cast<double>(h.dataSize) / h.averageBytesPerSecond;
    std::printf("slot %zu (%s): format %u, %u Hz, %u ch, %u bit, %.3f s, pan %d, volume %d\n", i,
                RoleOf(i).c_str(), unsigned{h.formatTag}, unsigned{h.samplesPerSecond},
                unsigned{h.channels}, unsigned{h.bitsPerSample}, seconds, h.pan, h.volume);
  }
}

int ParseInRange(const std::string& text, int low, int high, const char* what) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || value < low || value > high) {
    throw std::runtime_error(std::string(what) + " must be a whole number from " +
                             std::to_string(low) + " to " + std::to_string(high));
  }
  return value;
}

void Pack(const std::string& out, const std::vector<std::string>& arguments) {
  std::vector<LibrarySound> sounds;
  int pan = 0;
  int volume = 0;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if ((argument == "--pan" || argument == "--volume") && i + 1 == arguments.size()) {
      throw std::runtime_error(argument + " needs a value");
    }
    if (argument == "--pan") {
      pan = ParseInRange(arguments[++i], -10000, 10000, "--pan");
    } else if (argument == "--volume") {
      volume = ParseInRange(arguments[++i], -10000, 0, "--volume");
    } else {
      LibrarySound sound = ReadWavFile(argument);
      sound.header.pan = pan;
      sound.header.volume = volume;
      sounds.push_back(std::move(sound));
    }
  }
  if (sounds.empty()) throw std::runtime_error("pack needs at least one WAVE file");
  WriteSoundLibrary(out, sounds);
}

void Unpack(const std::string& fileName, const std::string& directory) {
  SoundLibrary library;
  library.LoadSoundLibrary(fileName);
  for (std::size_t i = 0; i < library.Count(); ++i) {
    // A long sound is left in the library file until it is taken.
    WriteWavFile(directory + "/slot" + std::to_string(i) + ".wav",
                 {library.Sound(i).header, library.TakeSamples(i)});
  }
}

int Usage() {
  std::fprintf(stderr,
               "usage: zandrel-sounds list FILE\n"
               "       zandrel-sounds pack OUT [--pan P] [--volume V] WAV...\n"
               "       zandrel-sounds unpack FILE DIR\n");
  return 1;
}

int Run(const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "list") {
    List(args[1]);
  } else if (args.size() >= 3 && args[0] == "pack") {
    Pack(args[1], {args.begin() + 2, args.end()});
  } else if (args.size() == 3 && args[0] == "unpack") {
    Unpack(args[1], args[2]);
  } else {
    return Usage();
  }
  return 0;
}

}  // namespace
}  // namespace zandrel

int main(int argc, char** argv) {
  try {
    return zandrel::Run({argv + 1, argv + argc});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zandrel-sounds: %s\n", e.what());
    return 1;
  }
}
