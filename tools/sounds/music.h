#pragma once

#include <vector>

namespace zandrel {

// The idle-screen tune: interleaved stereo at the synth rate, sixteen bars in A minor rendered
// as a circle, so its last sample runs straight into its first.
std::vector<float> MusicLoop();

}  // namespace zandrel
