/*
 * Builds the game's short sound effects from pulse, triangle and noise voices. Each effect
 * allocates a silent buffer of its full length, mixes its voices into it sample by sample, and
 * ends by passing it through one common finishing step. Sliding sounds compute their pitch afresh
 * for each sample, while the tuneful ones are mostly lists of short notes handed to a shared
 * player. Levels inside an effect matter only relative to each other, as the finishing step sets
 * the final peak.
 */
#include "effects.h"

#include <cmath>
#include <numbers>

#include "synth.h"

namespace zandrel {
namespace {

constexpr double kPeak = 0.84;  // −1.5 dBFS
constexpr double kFade = 0.003;

// This fixes the length of the effect: later loops stop at the end of the buffer, so a voice that
// runs past it is cut off.
std::vector<float> Silence(double seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * kSynthRate), 0.0f);
}

double Time(std::size_t i) {
  return static_cast<double>(i) / kSynthRate;
}

struct Blip {
  double start;   // seconds
  double length;  // seconds
  double note;    // MIDI note
  float level;
};

// Plays blips of a pulse-plus-triangle voice with a short attack and a curved decay.
void AddBlips(std::vector<float>& out, const std::vector<Blip>& blips, double duty,
              double triangleMix) {
  for (const Blip& b : blips) {
    // A new phase for each blip starts every note at the same point of the wave. Samples are
    // added, not assigned, so blips may overlap each other and whatever is already in the buffer.
    Phase phase;
    const auto first = static_cast<std::size_t>(b.start * kSynthRate);
    for (std::size_t i = first; i < out.size(); ++i) {
      const double t = Time(i) - b.start;
      // Time only grows along the buffer, so nothing after this point belongs to the blip.
      if (t >= b.length) break;
      const double hz = MidiHz(b.note);
      const double p = phase.Advance(hz);
      const float wave = static_cast<float>((1.0 - triangleMix) * SquareWave(p, duty, hz) +
                                            triangleMix * TriangleWave(p));
      out[i] += b.level * wave * AttackDecay(t, 0.004, b.length);
    }
  }
}

std::vector<float> Finished(std::vector<float> out) {
  FinishEffect(out, kFade, kPeak);
  return out;
}

}  // namespace

std::vector<float> EnemyShotSound() {
  auto out = Silence(0.22);
  // The second voice sounds an octave lower at about a third of the level. It needs a phase of its
  // own because it advances at half the rate.
  Phase main, sub;
  LowPass soft(5000);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Time(i);
    const double hz = ExpSweep(1100, 190, t, 0.22);
    const float wave = SquareWave(main.Advance(hz), 0.5, hz) +
                       0.35f * SquareWave(sub.Advance(hz / 2), 0.5, hz / 2);
    out[i] = soft.Process(wave * AttackDecay(t, 0.003, 0.22));
  }
  return Finished(out);
}

std::vector<float> PlayerShotSound() {
  auto out = Silence(0.13);
  Phase main;
  NoiseSource noise(7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Time(i);
    const double hz = ExpSweep(2300, 620, t, 0.13);
    const float tone = SquareWave(main.Advance(hz), 0.25, hz);
    // A burst of noise marks the attack and fades in a straight line over 12 ms: its factor is 0.4
    // at the start, 0.2 at 6 ms and zero from 12 ms on.
    const float click =
        t < 0.012 ? 0.4f * noise.Next() * static_cast<float>(1.0 - t / 0.012) : 0.0f;
    out[i] = (tone + click) * AttackDecay(t, 0.002, 0.13);
  }
  return Finished(out);
}

std::vector<float> PlayerHitSound() {
  auto out = Silence(0.34);
  Phase tone;
  NoiseSource noise(11);
  LowPass rumble(4000);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Time(i);
    // Set before each Process call, so the noise darkens along with the falling buzz and the
    // constructor's 4000 is replaced before the first sample.
    rumble.SetCutoff(ExpSweep(5000, 400, t, 0.34));
    const double hz = ExpSweep(240, 70, t, 0.34);
    const float buzz = SquareWave(tone.Advance(hz), 0.4, hz);
    // The tremolo swings the loudness between 0.5 and 1.0, 28 times a second.
    const auto tremolo = static_cast<float>(0.75 + 0.25 * std::sin(2 * std::numbers::pi * 28 * t));
    out[i] = (0.55f * buzz + 0.8f * rumble.Process(noise.Next())) * tremolo *
             AttackDecay(t, 0.003, 0.34);
  }
  return Finished(out);
}

std::vector<float> EnemyDestroyedSound() {
  auto out = Silence(0.62);
  Phase boom;
  NoiseSource noise(23);
  LowPass dark(6000);
  float held = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Time(i);
    // Holding each noise value longer as the blast fades gives it a crunchy, coarse grain.
    const auto hold = static_cast<std::size_t>(1 + 18 * t / 0.62);
    if (i % hold == 0) held = noise.Next();
    dark.SetCutoff(ExpSweep(7000, 700, t, 0.62));
    const float low = TriangleWave(boom.Advance(ExpSweep(150, 38, t, 0.5)));
    out[i] = (0.9f * dark.Process(held) + 0.6f * low) * AttackDecay(t, 0.002, 0.62);
  }
  return Finished(out);
}

std::vector<float> GameLostSound() {
  auto out = Silence(1.42);
  // A falling phrase in A minor that settles, drooping, on the tonic.
  AddBlips(out,
           {{0.00, 0.19, 76, 0.8f},
            {0.18, 0.19, 74, 0.8f},
            {0.36, 0.19, 72, 0.8f},
            {0.54, 0.22, 71, 0.8f}},
           0.25, 0.5);
  Phase phase;
  // The last note enters at 0.74 s, while the fourth blip sounds until 0.76 s, so it has to be
  // added to the buffer.
  for (std::size_t i = static_cast<std::size_t>(0.74 * kSynthRate); i < out.size(); ++i) {
    const double t = Time(i) - 0.74;
    const double vibrato = 0.25 * std::sin(2 * std::numbers::pi * 5.0 * t) * std::min(1.0, t / 0.2);
    // The droop grows with the square of time: half a second in, the pitch is 0.15 of a semitone
    // low. The vibrato takes 0.2 s to reach its full quarter semitone.
    const double hz = MidiHz(69 + vibrato - 0.6 * t * t);
    const double p = phase.Advance(hz);
    out[i] += 0.9f * (0.5f * SquareWave(p, 0.25, hz) + 0.5f * TriangleWave(p)) *
              AttackRelease(t, 0.01, 0.3, 0.38);
  }
  return Finished(out);
}

std::vector<float> AmmunitionSound() {
  auto out = Silence(0.24);
  NoiseSource noise(5);
  // The rattle is assigned, so it must be written before AddBlips adds to the buffer. It is over
  // at 0.03 s, just before the first note at 0.04 s.
  for (std::size_t i = 0; i < static_cast<std::size_t>(0.03 * kSynthRate); ++i) {
    out[i] = 0.6f * noise.Next() * AttackDecay(Time(i), 0.001, 0.03);
  }
  AddBlips(out, {{0.04, 0.08, 81, 0.7f}, {0.11, 0.13, 88, 0.7f}}, 0.125, 0.3);
  return Finished(out);
}

std::vector<float> EnergySound() {
  auto out = Silence(0.40);
  // Notes start 65 ms apart but last 80 ms, so each runs slightly into the next.
  AddBlips(out,
           {{0.00, 0.08, 69, 0.8f},
            {0.065, 0.08, 72, 0.8f},
            {0.13, 0.08, 76, 0.8f},
            {0.195, 0.20, 81, 0.8f}},
           0.125, 0.7);
  return Finished(out);
}

std::vector<float> BonusSound() {
  auto out = Silence(0.52);
  const double notes[] = {84, 88, 91, 96};
  std::vector<Blip> blips;
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < 4; ++k) {
      // Eight evenly spaced starts across both rounds: the first note of round 1 falls at 0.14 s
      // and the last at 0.245 s.
      const double start = 0.035 * (4 * round + k);
      blips.push_back({start, 0.09, notes[k], 0.7f});
      blips.push_back({start + 0.12, 0.09, notes[k], 0.25f});  // a faint echo
    }
  }
  // Starts at 8 * 0.035 s, where a ninth note would fall, and ends at 0.50 s, inside the 0.52 s
  // buffer.
  blips.push_back({0.28, 0.22, 96, 0.5f});
  AddBlips(out, blips, 0.125, 0.4);
  return Finished(out);
}

std::vector<float> FanfareSound() {
  auto out = Silence(1.30);
  const std::vector<Blip> lead = {{0.00, 0.12, 67, 0.7f}, {0.11, 0.12, 72, 0.7f},
                                  {0.22, 0.12, 76, 0.7f}, {0.33, 0.26, 79, 0.7f},
                                  {0.60, 0.12, 76, 0.7f}, {0.71, 0.12, 79, 0.7f}};
  AddBlips(out, lead, 0.5, 0.3);
  // A quieter second voice three semitones below the lead. Its starts and lengths copy two of the
  // lead's blips and must change with them.
  AddBlips(out, {{0.33, 0.26, 76, 0.3f}, {0.71, 0.12, 76, 0.3f}}, 0.25, 0.3);
  Phase top, third;
  for (std::size_t i = static_cast<std::size_t>(0.82 * kSynthRate); i < out.size(); ++i) {
    const double t = Time(i) - 0.82;
    const double vibrato =
        0.15 * std::sin(2 * std::numbers::pi * 6.0 * t) * std::min(1.0, t / 0.15);
    // The closing pair starts at 0.82 s, and 0.2 + 0.28 fills the remaining 0.48 s of the buffer.
    const float env = AttackRelease(t, 0.01, 0.2, 0.28);
    const double topHz = MidiHz(84 + vibrato);
    const double thirdHz = MidiHz(79 + vibrato);
    out[i] += env * (0.7f * SquareWave(top.Advance(topHz), 0.5, topHz) +
                     0.3f * SquareWave(third.Advance(thirdHz), 0.25, thirdHz));
  }
  return Finished(out);
}

}  // namespace zandrel
