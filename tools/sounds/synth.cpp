/*
 * Generates sound effects as floating-point samples and turns them into PCM bytes. Oscillators,
 * noise, filter and envelopes each yield one value per call, so a caller builds a sound sample by
 * sample, feeding the phase from Phase::Advance into a wave function. FinishEffect then works on
 * the whole buffer, and ToPcm16 comes last because it clips whatever exceeds full scale.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zandrel {

double MidiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Moves by equal ratios, so 800 to 200 passes 400 halfway. Both ends must be above zero.
double ExpSweep(double from, double to, double t, double length) {
  return from * std::pow(to / from, std::clamp(t / length, 0.0, 1.0));
}

// The seed must not be zero: shifts and xors would keep the state at zero and return -1 forever.
float NoiseSource::Next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state / 2147483647.5 - 1.0);
}

// Returns the phase before stepping, so the first call gives 0.
double Phase::Advance(double hz) {
  const double now = value;
  value += hz / kSynthRate;
  value -= std::floor(value);
  return now;
}

namespace {

// The correction that rounds off a step at phase 0 over one sample either side, which keeps
// high notes from folding back as harsh aliases.
double StepCorrection(double phase, double increment) {
  if (phase < increment) {
    const double x = phase / increment;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - increment) {
    const double x = (phase - 1.0) / increment;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

}  // namespace

// Zero on average whatever the duty, so narrow pulses carry no offset into the mix.
float SquareWave(double phase, double duty, double hz) {
  // The cap keeps the correction windows before and after a step from overlapping.
  const double increment = std::min(0.5, hz / kSynthRate);
  double value = phase < duty ? 1.0 : -1.0;
  value += StepCorrection(phase, increment);
  // Shifts the phase so that the falling edge at `duty` lands on 0, where StepCorrection expects a
  // step.
  double fall = phase + 1.0 - duty;
  value -= StepCorrection(fall - std::floor(fall), increment);
  // A raw pulse averages 2 * duty - 1: at duty 0.25 that is -0.5, so the levels become 1.5 and
  // -0.5.
  return static_cast<float>(value - (2.0 * duty - 1.0));
}

float TriangleWave(double phase) {
  return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
}

void LowPass::SetCutoff(double cutoffHz) {
  coefficient = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / kSynthRate);
}

// Moves the state a fixed fraction towards the input; it survives SetCutoff, so the cutoff can
// sweep without a jump.
float LowPass::Process(float x) {
  state += coefficient * (x - state);
  return static_cast<float>(state);
}

float AttackDecay(double t, double attack, double length) {
  if (t < 0.0 || t >= length) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  const double fall = 1.0 - (t - attack) / (length - attack);
  return static_cast<float>(fall * fall);
}

// `gate` counts from the start of the sound, not from the end of the attack.
float AttackRelease(double t, double attack, double gate, double release) {
  if (t < 0.0) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  if (t < gate) return 1.0f;
  return static_cast<float>(std::max(0.0, 1.0 - (t - gate) / release));
}

void Normalize(std::vector<float>& samples, double peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Silent or empty input would otherwise divide by zero.
  if (loudest == 0.0f) return;
  const auto scale = static_cast<float>(peak / loudest);
  for (float& s : samples) s *= scale;
}

void FinishEffect(std::vector<float>& samples, double fadeSeconds, double peak) {
  // At most half the buffer, so the two ramps never overlap.
  const auto fade =
      std::min(samples.size() / 2, static_cast<std::size_t>(fadeSeconds * kSynthRate));
  for (std::size_t i = 0; i < fade; ++i) {
    const auto gain = static_cast<float>(i) / static_cast<float>(fade);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
  // Scaling comes after the fades, which may have lowered the loudest sample.
  Normalize(samples, peak);
}

std::vector<std::uint8_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(samples.size() * 2);
  for (float s : samples) {
    // Clamping first keeps the result within 16 bits; 0.5 becomes 16384, stored as bytes 00 40.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    bytes.push_back(static_cast<std::uint8_t>(v & 0xff));
    bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
  }
  return bytes;
}

}  // namespace zandrel
