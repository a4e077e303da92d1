#pragma once

#include <cstdint>
#include <vector>

namespace zandrel {

inline constexpr int kSynthRate = 44100;

double MidiHz(double note);
double ExpSweep(double from, double to, double t, double length);

// Deterministic white noise in −1 … 1, so every build ships the same sounds.
class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state(seed) {}
  float Next();

 private:
  std::uint32_t state;
};

// A running phase 0 … 1 that keeps the waves continuous when the frequency changes.
class Phase {
 public:
  double Advance(double hz);

 private:
  double value = 0.0;
};

// A pulse of the given duty at `hz`, band-limited and free of offset.
float SquareWave(double phase, double duty, double hz);
float TriangleWave(double phase);

class LowPass {
 public:
  explicit LowPass(double cutoffHz) { SetCutoff(cutoffHz); }
  void SetCutoff(double cutoffHz);
  float Process(float x);

 private:
  double coefficient = 0.0;
  double state = 0.0;
};

// Rises linearly over `attack` seconds, then falls on a curve to zero at `length`.
float AttackDecay(double t, double attack, double length);
// Rises over `attack`, holds until `gate`, falls to zero over `release`.
float AttackRelease(double t, double attack, double gate, double release);

// Fades both ends to silence over `fadeSeconds` and scales the peak to `peak` (0 … 1).
void FinishEffect(std::vector<float>& samples, double fadeSeconds, double peak);
// Scales interleaved samples so that the loudest one is `peak`.
void Normalize(std::vector<float>& samples, double peak);
// 16-bit little-endian PCM bytes.
std::vector<std::uint8_t> ToPcm16(const std::vector<float>& samples);

}  // namespace zandrel
