#pragma once

#include <array>
#include <cstdint>
#include <deque>

namespace zandrel {

// The one source of random draws behind RandomBelow.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniformly distributed integer 0 … n − 1, for n ≥ 1.
  virtual int Below(int n) = 0;
};

// A fast uniform generator, seeded once (from the clock in the program).
class SeededRandom final : public RandomSource {
 public:
  // The generator's whole state: the same state gives the same draws from then on.
  using State = std::array<std::uint64_t, 4>;

  explicit SeededRandom(std::uint64_t seed);
  static SeededRandom FromClock();
  // Goes on from a state saved earlier; an all-zero state, which would draw only zeros, is
  // refused.
  static SeededRandom FromState(const State& state);
  State SavedState() const { return s; }
  int Below(int n) override;

 private:
  SeededRandom() = default;
  std::uint64_t NextWord();
  State s{};
};

// Draws for tests: each Below(n) takes the next scripted value (which must be below n); once the
// script is used up it answers `fallback` clamped to n − 1.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(int fallback = 0) : fallback(fallback) {}
  void Push(int value) { script.push_back(value); }
  template <typename... Values>
  void Push(int first, Values... rest) {
    Push(first);
    (Push(rest), ...);
  }
  std::size_t Remaining() const { return script.size(); }
  int Below(int n) override;

 private:
  std::deque<int> script;
  int fallback;
};

}  // namespace zandrel
