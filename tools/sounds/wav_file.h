#pragma once

#include <string>

#include "sound/sound_library.h"

namespace zandrel {

// Reads a RIFF/WAVE file's format block and sample data into a library sound (pan and volume
// 0). Throws std::runtime_error naming the file and what is wrong with it.
LibrarySound ReadWavFile(const std::string& fileName);

// Writes a library sound as a WAVE file in its own format.
void WriteWavFile(const std::string& fileName, const LibrarySound& sound);

}  // namespace zandrel
