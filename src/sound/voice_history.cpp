/*
 * Keeps a ring of snapshots, one per mixed block, each with every voice's position, level and
 * playing flag. Keep records one before a block is mixed; GoBack restores one and drops it with
 * the newer ones, so those frames can be kept and mixed again. Play and Stop rewrite the snapshots
 * still held, or going back would undo the request.
 */
#include "voice_history.h"

#include <algorithm>

namespace zandrel {

void VoiceHistory::Reserve(std::size_t voiceCount) {
  voices = voiceCount;
  states.assign(kBlocks * voiceCount, VoiceState{});
  frames.assign(kBlocks, 0);
  newest = 0;
  count = 0;
}

VoiceHistory::VoiceState* VoiceHistory::Block(std::size_t age) {
  // Adding kBlocks first keeps the unsigned subtraction from wrapping below zero: with 64 blocks,
  // newest 1 and age 3 give slot 62.
  return states.data() + ((newest + kBlocks - age) % kBlocks) * voices;
}

void VoiceHistory::Keep(const std::vector<SoundVoice>& live, const std::vector<GainRamp>& gains,
                        std::size_t blockFrames) {
  if (live.size() != voices || gains.size() != voices || voices == 0) {
    count = 0;
    return;
  }
  newest = (newest + 1) % kBlocks;
  count = std::min(count + 1, kBlocks);
  frames[newest] = blockFrames;
  VoiceState* block = Block(0);
  for (std::size_t i = 0; i < voices; ++i) {
    block[i] = {live[i].position, gains[i].now, live[i].playing};
  }
}

std::size_t VoiceHistory::GoBack(std::size_t wanted, std::vector<SoundVoice>& live,
                                 std::vector<GainRamp>& gains) {
  if (live.size() != voices || gains.size() != voices) return 0;
  std::size_t blocks = 0;
  std::size_t taken = 0;
  while (blocks < count && taken + frames[(newest + kBlocks - blocks) % kBlocks] <= wanted) {
    taken += frames[(newest + kBlocks - blocks) % kBlocks];
    ++blocks;
  }
  if (blocks == 0) return 0;
  // With three blocks of 256 frames and 600 wanted, two fit: the state before the second newest is
  // restored and 512 returned.
  const VoiceState* block = Block(blocks - 1);
  for (std::size_t i = 0; i < voices; ++i) {
    live[i].position = block[i].position;
    live[i].playing = block[i].playing;
    // The ramp's target is left alone, so the replayed frames move from the old level towards the
    // present target.
    gains[i].now = block[i].level;
  }
  newest = (newest + kBlocks - blocks) % kBlocks;
  count -= blocks;
  return taken;
}

template <typename Change>
void VoiceHistory::ChangeEvery(std::size_t voice, Change&& change) {
  if (voice >= voices) return;
  for (std::size_t age = 0; age < count; ++age) change(Block(age)[voice]);
}

void VoiceHistory::Play(std::size_t voice, bool fromStart) {
  ChangeEvery(voice, [fromStart](VoiceState& state) {
    if (fromStart) state.position = 0;
    state.playing = true;
  });
}

void VoiceHistory::Stop(std::size_t voice) {
  ChangeEvery(voice, [](VoiceState& state) { state.playing = false; });
}

}  // namespace zandrel
