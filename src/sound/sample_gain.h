#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Gains of at most 1 applied to 16-bit samples held as bytes in the machine's order, rounded as
// SDL's float path rounds them: the product in 32-bit float, then half away from zero. These
// loops run over every sample of every sound, so they are written for the compiler to turn into
// vector code (and built with the optimisations that do it).

namespace zandrel {

// One sample read from or written to bytes that need not be aligned.
inline std::int16_t LoadSample(const std::uint8_t* p) {
  std::int16_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline void StoreSample(std::uint8_t* p, std::int16_t v) {
  std::memcpy(p, &v, sizeof v);
}

// Stereo frames, `left` on the first sample of each and `right` on the second. `in` may be
// `out`.
void ScaleStereo(const std::uint8_t* in, std::uint8_t* out, std::size_t frames, float left,
                 float right);

// Mono samples at one gain. `in` may be `out`.
void ScaleMono(const std::uint8_t* in, std::uint8_t* out, std::size_t samples, float gain);

// Mono samples made stereo frames with each channel's gain; `out` takes twice the bytes.
void WidenMono(const std::uint8_t* in, std::uint8_t* out, std::size_t samples, float left,
               float right);

// The largest magnitude of any of the samples.
int PeakOf(const std::uint8_t* samples, std::size_t count);

}  // namespace zandrel
