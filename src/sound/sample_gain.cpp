/*
 * Scales 16-bit samples by a gain and finds their peak. The three scaling loops share Scaled for
 * the arithmetic and go through LoadSample and StoreSample for each access, so the byte buffers
 * need no alignment.
 */
#include "sample_gain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zandrel {
namespace {

// With a gain of at most 1 the product stays within 16 bits, so nothing needs clamping; the
// rounding is SDL's (a half away from zero), without a branch.
std::int16_t Scaled(std::int16_t sample, float gain) {
  // The cast to int drops the fraction, so half is first added with the product's own sign: -3 at
  // 0.5 gives -1.5, then -2.0, stored as -2.
  const float product = static_cast<float>(sample) * gain;
  return static_cast<std::int16_t>(static_cast<int>(product + std::copysign(0.5f, product)));
}

}  // namespace

// Each sample is read before its own place is written, which is what lets the buffers be the same.
void ScaleStereo(const std::uint8_t* in, std::uint8_t* out, std::size_t frames, float left,
                 float right) {
  constexpr std::size_t kSample = sizeof(std::int16_t);
  for (std::size_t i = 0; i < frames; ++i) {
    StoreSample(out + 2 * i * kSample, Scaled(LoadSample(in + 2 * i * kSample), left));
    StoreSample(out + (2 * i + 1) * kSample, Scaled(LoadSample(in + (2 * i + 1) * kSample), right));
  }
}

void ScaleMono(const std::uint8_t* in, std::uint8_t* out, std::size_t samples, float gain) {
  constexpr std::size_t kSample = sizeof(std::int16_t);
  for (std::size_t i = 0; i < samples; ++i) {
    StoreSample(out + i * kSample, Scaled(LoadSample(in + i * kSample), gain));
  }
}

// Sample i is read at byte 2i and written at bytes 4i to 4i + 3, so `out` must not be `in`: the
// first frame would overwrite the second sample before it is read.
void WidenMono(const std::uint8_t* in, std::uint8_t* out, std::size_t samples, float left,
               float right) {
  constexpr std::size_t kSample = sizeof(std::int16_t);
  for (std::size_t i = 0; i < samples; ++i) {
    const std::int16_t sample = LoadSample(in + i * kSample);
    StoreSample(out + 2 * i * kSample, Scaled(sample, left));
    StoreSample(out + (2 * i + 1) * kSample, Scaled(sample, right));
  }
}

// Widening to int before abs lets -32768 count as 32768, which 16 bits cannot hold. No samples
// give 0.
int PeakOf(const std::uint8_t* samples, std::size_t count) {
  int peak = 0;
  for (std::size_t i = 0; i < count; ++i) {
    peak = std::max(peak, std::abs(int{LoadSample(samples + i * sizeof(std::int16_t))}));
  }
  return peak;
}

}  // namespace zandrel
