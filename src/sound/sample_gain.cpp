#include "sample_gain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace zandrel {
namespace {

std::int16_t Load(const std::uint8_t* p) {
  std::int16_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void Store(std::uint8_t* p, std::int16_t v) {
  std::memcpy(p, &v, sizeof v);
}

// With a gain of at most 1 the product stays within 16 bits, so nothing needs clamping; the
// rounding is SDL's (a half away from zero), without a branch.
std::int16_t Scaled(std::int16_t sample, float gain) {
  const float product = static_cast<float>(sample) * gain;
  return static_cast<std::int16_t>(static_cast<int>(product + std::copysign(0.5f, product)));
}

}  // namespace

void ScaleStereo(const std::uint8_t* in, std::uint8_t* out, std::size_t frames, float left,
                 float right) {
  constexpr std::size_t kSample = sizeof(std::int16_t);
  for (std::size_t i = 0; i < frames; ++i) {
    Store(out + 2 * i * kSample, Scaled(Load(in + 2 * i * kSample), left));
    Store(out + (2 * i + 1) * kSample, Scaled(Load(in + (2 * i + 1) * kSample), right));
  }
}

void ScaleMono(const std::uint8_t* in, std::uint8_t* out, std::size_t samples, float gain) {
  constexpr std::size_t kSample = sizeof(std::int16_t);
  for (std::size_t i = 0; i < samples; ++i) {
    Store(out + i * kSample, Scaled(Load(in + i * kSample), gain));
  }
}

void WidenMono(const std::uint8_t* in, std::uint8_t* out, std::size_t samples, float left,
               float right) {
  constexpr std::size_t kSample = sizeof(std::int16_t);
  for (std::size_t i = 0; i < samples; ++i) {
    const std::int16_t sample = Load(in + i * kSample);
    Store(out + 2 * i * kSample, Scaled(sample, left));
    Store(out + (2 * i + 1) * kSample, Scaled(sample, right));
  }
}

int PeakOf(const std::uint8_t* samples, std::size_t count) {
  int peak = 0;
  for (std::size_t i = 0; i < count; ++i) {
    peak = std::max(peak, std::abs(int{Load(samples + i * sizeof(std::int16_t))}));
  }
  return peak;
}

}  // namespace zandrel
