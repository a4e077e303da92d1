/*
 * Renders the background tune as a stereo loop from tables of chords and melody notes. Bar by bar,
 * bass, arpeggio and drums are mixed straight into a circular stereo buffer, while the lead is
 * collected in a separate mono buffer. The lead can be given its echo only when all bars are done,
 * since the echo at the start depends on notes at the end. The finished mix is then taken out of
 * the buffer and normalised as a whole.
 */
#include "music.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth.h"

namespace zandrel {
namespace {

constexpr int kStep = 4200;  // a sixteenth at 157.5 bpm, a whole number of samples
constexpr int kStepsPerBar = 16;
constexpr int kBars = 16;
// 4200 * 16 * 16 = 1,075,200 stereo frames. Changing the step or the bar count changes the length
// of the loop.
constexpr int kFrames = kStep * kStepsPerBar * kBars;
constexpr double kStepSeconds = static_cast<double>(kStep) / kSynthRate;

struct Chord {
  int bass;      // MIDI note of the root, low
  int tones[3];  // the triad, one octave up
};

// The triads are inverted where needed to stay between notes 53 and 64, so the harmony moves
// little from chord to chord; the bass carries the root.
constexpr Chord kAm{45, {57, 60, 64}}, kF{41, {53, 57, 60}}, kC{48, {55, 60, 64}},
    kG{43, {55, 59, 62}}, kE{40, {56, 59, 64}}, kDm{38, {53, 57, 62}};
// The two closing bars of E lead back to the A minor of the first bar when the tune repeats.
constexpr Chord kChords[kBars] = {kAm, kF, kC, kG,  kAm, kF,  kG, kE,
                                  kF,  kG, kC, kAm, kDm, kAm, kE, kE};

struct Tone {
  int steps;
  int note;  // 0 is a rest
};

// The tune, bar by bar; every bar adds up to sixteen steps.
const std::vector<Tone> kMelody[kBars] = {
    {{4, 76}, {4, 81}, {2, 79}, {2, 76}, {4, 72}},
    {{4, 74}, {2, 72}, {2, 69}, {8, 72}},
    {{4, 76}, {4, 79}, {2, 76}, {2, 74}, {4, 72}},
    {{6, 74}, {2, 71}, {8, 67}},
    {{4, 76}, {4, 81}, {2, 83}, {2, 81}, {4, 79}},
    {{4, 77}, {2, 76}, {2, 74}, {4, 72}, {4, 69}},
    {{4, 71}, {4, 74}, {4, 79}, {4, 77}},
    {{6, 76}, {2, 74}, {4, 71}, {4, 68}},
    {{4, 81}, {2, 79}, {2, 77}, {4, 76}, {4, 72}},
    {{4, 74}, {2, 71}, {2, 74}, {8, 79}},
    {{2, 76}, {2, 79}, {4, 84}, {2, 83}, {2, 79}, {4, 76}},
    {{8, 81}, {4, 76}, {4, 72}},
    {{4, 74}, {4, 77}, {4, 81}, {2, 77}, {2, 74}},
    {{4, 72}, {4, 76}, {6, 81}, {2, 79}},
    {{4, 80}, {4, 83}, {4, 76}, {2, 74}, {2, 71}},
    {{4, 71}, {4, 68}, {6, 64}, {2, 0}},
};

// Interleaved stereo whose writes wrap around the end, so tails ring on into the start.
class LoopBuffer {
 public:
  LoopBuffer() : data(2 * static_cast<std::size_t>(kFrames), 0.0f) {}
  // The frame may lie past the end but must not be negative. Pan runs from -1 (left) to 1 (right)
  // and only turns down the far side: -0.4 gives left 1.0 and right 0.6.
  void Add(long frame, float value, double pan) {
    const auto at = static_cast<std::size_t>(frame % kFrames) * 2;
    data[at] += value * static_cast<float>(std::min(1.0, 1.0 - pan));
    data[at + 1] += value * static_cast<float>(std::min(1.0, 1.0 + pan));
  }
  // Moves the samples out, so nothing may be added afterwards.
  std::vector<float> Take() { return std::move(data); }

 private:
  std::vector<float> data;
};

// Bar 1, step 4 is step 20 of the tune and starts at frame 84,000.
long StepFrame(int bar, int step) {
  return (static_cast<long>(bar) * kStepsPerBar + step) * kStep;
}

void AddLead(std::vector<float>& lead, long start, int steps, int note) {
  Phase phase;
  LowPass soft(4500);
  // The note is let go half a step early to separate it from the next: four steps hold for 3.5, a
  // third of a second. The extra 0.06 s below leaves room for the 0.05 s release.
  const double gate = (steps - 0.5) * kStepSeconds;
  const auto length = static_cast<long>((gate + 0.06) * kSynthRate);
  for (long i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSynthRate;
    // Vibrato waits 0.15 s, so a two-step note, held about 0.143 s, stays steady until its
    // release.
    const double vibrato =
        t < 0.15 ? 0.0 : 0.12 * std::sin(2 * std::numbers::pi * 5.5 * (t - 0.15));
    // Starts at full level and settles towards 0.7; after 0.08 s it is at about 0.81.
    const double sustain = 0.7 + 0.3 * std::exp(-t / 0.08);
    const float env = AttackRelease(t, 0.006, gate, 0.05) * static_cast<float>(sustain);
    const double hz = MidiHz(note + vibrato);
    const float wave = soft.Process(SquareWave(phase.Advance(hz), 0.25, hz));
    lead[static_cast<std::size_t>((start + i) % kFrames)] += 0.28f * env * wave;
  }
}

void AddBass(LoopBuffer& out, long start, int note) {
  Phase phase;
  // Bass notes come every two steps, so holding for one and a half leaves a short gap between
  // repeated notes.
  const double gate = 1.5 * kStepSeconds;
  for (long i = 0; i < static_cast<long>((gate + 0.015) * kSynthRate); ++i) {
    const double t = static_cast<double>(i) / kSynthRate;
    const double hz = MidiHz(note);
    const double p = phase.Advance(hz);
    const float wave = 0.8f * TriangleWave(p) + 0.2f * SquareWave(p, 0.5, hz);
    out.Add(start + i, 0.36f * AttackRelease(t, 0.004, gate, 0.015) * wave, 0.0);
  }
}

void AddArp(LoopBuffer& out, long start, int note) {
  Phase phase;
  const double hz = MidiHz(note);
  const double length = 0.8 * kStepSeconds;
  for (long i = 0; i < static_cast<long>(length * kSynthRate); ++i) {
    const double t = static_cast<double>(i) / kSynthRate;
    const float wave = SquareWave(phase.Advance(hz), 0.125, hz);
    out.Add(start + i, 0.08f * AttackDecay(t, 0.002, length) * wave, -0.4);
  }
}

enum class Drum { Kick, Snare, Hat };

// The noise source is shared by reference, so each hit carries on from the last one instead of
// starting its own.
void AddDrum(LoopBuffer& out, long start, Drum drum, float level, NoiseSource& noise) {
  Phase body;
  LowPass low(drum == Drum::Hat ? 7000 : 5000);
  const double length = drum == Drum::Kick ? 0.22 : drum == Drum::Snare ? 0.15 : 0.035;
  for (long i = 0; i < static_cast<long>(length * kSynthRate); ++i) {
    const double t = static_cast<double>(i) / kSynthRate;
    const float env = AttackDecay(t, 0.0015, length);
    float value = 0.0f;
    if (drum == Drum::Kick) {
      value = static_cast<float>(
          std::sin(2 * std::numbers::pi * body.Advance(ExpSweep(130, 45, t, 0.12))));
    } else if (drum == Drum::Snare) {
      // The drum's tone is multiplied by the envelope here and again below, so it dies away faster
      // than the noise: at an envelope of 0.5 it is down to 0.25.
      value = 0.7f * low.Process(noise.Next()) + 0.4f * TriangleWave(body.Advance(190)) * env;
    } else {
      const float n = noise.Next();
      value = n - low.Process(n);  // what the low pass leaves out: the hiss
    }
    out.Add(start + i, level * env * value, drum == Drum::Hat ? 0.3 : 0.0);
  }
}

void AddDrumBar(LoopBuffer& out, int bar, NoiseSource& noise) {
  // Bars 7 and 15, the last of each half, get an extra snare at step 14 and lose the hats after
  // step 10 to make room for it.
  const bool fill = bar % 8 == 7;
  AddDrum(out, StepFrame(bar, 0), Drum::Kick, 0.6f, noise);
  AddDrum(out, StepFrame(bar, 8), Drum::Kick, 0.6f, noise);
  if (bar % 2 == 1) AddDrum(out, StepFrame(bar, 11), Drum::Kick, 0.45f, noise);
  AddDrum(out, StepFrame(bar, 4), Drum::Snare, 0.4f, noise);
  AddDrum(out, StepFrame(bar, 12), Drum::Snare, 0.4f, noise);
  if (fill) AddDrum(out, StepFrame(bar, 14), Drum::Snare, 0.3f, noise);
  for (int step = 0; step < (fill ? 12 : kStepsPerBar); step += 2) {
    // Hats between the beats, at steps 2, 6, 10 and 14, are the louder ones.
    AddDrum(out, StepFrame(bar, step), Drum::Hat, step % 4 == 2 ? 0.16f : 0.09f, noise);
  }
}

// A soft echo of the lead on the other side, computed round the circle until it settles.
void AddLeadWithEcho(LoopBuffer& out, const std::vector<float>& lead) {
  const long delay = 3L * kStep;
  std::vector<float> echo(lead.size(), 0.0f);
  LowPass dull(2500);
  // In the first pass the opening three steps find no earlier echo to feed on. Later passes reread
  // the buffer with the end of the tune already filled in, and each further repeat is scaled by
  // 0.35, so little is left to change after three.
  for (int pass = 0; pass < 3; ++pass) {
    for (long i = 0; i < kFrames; ++i) {
      // Adding kFrames keeps the index from going negative: frame 0 reads frame 1,062,600, three
      // steps before the end.
      const auto from = static_cast<std::size_t>((i - delay + kFrames) % kFrames);
      echo[static_cast<std::size_t>(i)] = dull.Process(0.35f * (lead[from] + echo[from]));
    }
  }
  for (long i = 0; i < kFrames; ++i) {
    out.Add(i, lead[static_cast<std::size_t>(i)], 0.2);
    out.Add(i, echo[static_cast<std::size_t>(i)], -0.5);
  }
}

}  // namespace

std::vector<float> MusicLoop() {
  LoopBuffer out;
  std::vector<float> lead(kFrames, 0.0f);
  NoiseSource noise(1234);
  // Semitones above the chord's root, one for every second step: 7 is the fifth and 12 the octave.
  constexpr int kBassPattern[8] = {0, 0, 12, 0, 0, 7, 12, 0};
  constexpr int kArpPattern[4] = {0, 1, 2, 1};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar];
    int step = 0;
    for (const Tone& tone : kMelody[bar]) {
      if (tone.note != 0) AddLead(lead, StepFrame(bar, step), tone.steps, tone.note);
      // Rests advance the step too; otherwise the notes after them would come early.
      step += tone.steps;
    }
    for (int k = 0; k < 8; ++k) AddBass(out, StepFrame(bar, 2 * k), chord.bass + kBassPattern[k]);
    if (bar >= 8) {
      for (int s = 0; s < kStepsPerBar; ++s) {
        // Climbs the triad and comes back, an octave above the table: A minor gives 69, 72, 76,
        // 72. It joins only in the second half of the tune.
        AddArp(out, StepFrame(bar, s), chord.tones[kArpPattern[s % 4]] + 12);
      }
    }
    AddDrumBar(out, bar, noise);
  }
  AddLeadWithEcho(out, lead);
  std::vector<float> samples = out.Take();
  // Has to come last, once every voice and the echo are in the sum.
  Normalize(samples, 0.84);
  return samples;
}

}  // namespace zandrel
