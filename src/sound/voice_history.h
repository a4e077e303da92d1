#pragma once

#include <cstddef>
#include <vector>

#include "sound_voice.h"

namespace zandrel {

// Where the voices stood before each of the last blocks the bank mixed (position, whether they
// played, their level on its ramp), so that the mixing can go back to the start of any of them
// and mix again from there: a sound asked for after its frames were mixed is then heard from
// that point, not after all that the sound server still holds. Requests are kept in step, as if
// each had been made at every block kept. Everything is allocated by Reserve: keeping, going
// back and the requests never allocate, for they run in the mixing callbacks.
class VoiceHistory {
 public:
  // The most frames a block mixes; the mixing goes back only to a block's start.
  static constexpr std::size_t kBlockFrames = 256;
  // Enough blocks for kRewriteFrames, so that going back never passes it.
  static constexpr std::size_t kBlocks = kRewriteFrames / kBlockFrames;

  // Makes room for `voiceCount` voices; drops what was kept.
  void Reserve(std::size_t voiceCount);
  // Forgets every block: the frames mixed so far can no longer be mixed again.
  void Clear() { count = 0; }
  // Before a block of `frames` (at most kBlockFrames) is mixed from these voices; the oldest
  // block is dropped once kBlocks are kept.
  void Keep(const std::vector<SoundVoice>& voices, const std::vector<GainRamp>& gains,
            std::size_t frames);
  // Puts the voices back where they stood before the oldest of the newest blocks that together
  // span at most `frames` frames, and forgets those blocks. Returns the frames they spanned.
  std::size_t GoBack(std::size_t frames, std::vector<SoundVoice>& voices,
                     std::vector<GainRamp>& gains);
  // A voice started (from its beginning when `fromStart`) or stopped at every block kept.
  void Play(std::size_t voice, bool fromStart);
  void Stop(std::size_t voice);

 private:
  struct VoiceState {
    std::size_t position = 0;
    float level = 0.0f;
    bool playing = false;
  };

  VoiceState* Block(std::size_t age);  // 0 is the newest
  template <typename Change>
  void ChangeEvery(std::size_t voice, Change&& change);

  std::size_t voices = 0;
  std::vector<VoiceState> states;   // kBlocks blocks of `voices` states, used as a ring
  std::vector<std::size_t> frames;  // per block
  std::size_t newest = 0;
  std::size_t count = 0;
};

}  // namespace zandrel
