/*
 * Draws integers for the game, either from a seeded xoshiro256** generator or from a prepared
 * script. SplitMix64 spreads a seed over the four state words, and each later draw scales the top
 * half of one NextWord into the range asked for. Both Below versions throw when n is under 1.
 */
#include "random_source.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

namespace zandrel {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
  // SplitMix64 advances seed through its reference, and its mixing maps different inputs to
  // different outputs. The four words therefore differ and at most one is zero, so a seeded state
  // is never all zeros.
  for (auto& word : s) word = SplitMix64(seed);
}

SeededRandom SeededRandom::FromClock() {
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
  return SeededRandom(static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(steady) << 1));
}

SeededRandom SeededRandom::FromState(const State& state) {
  if (state == State{}) throw std::invalid_argument("a random state of all zeros draws only zeros");
  SeededRandom random;
  random.s = state;
  return random;
}

std::uint64_t SeededRandom::NextWord() {
  const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = RotateLeft(s[3], 45);
  return result;
}

// Multiply-shift with rejection of the short first stretch: every value below n is equally likely.
int SeededRandom::Below(int n) {
  if (n < 1) throw std::logic_error("RandomBelow needs a range of at least 1");
  const auto range = static_cast<std::uint32_t>(n);
  std::uint64_t m = (NextWord() >> 32) * range;
  auto low = static_cast<std::uint32_t>(m);
  if (low < range) {
    // This is 2^32 mod n: for n = 10 it is 6, so low halves 0 to 5 are redrawn. It is always below
    // range, so a draw with low at or above range needs no division.
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      m = (NextWord() >> 32) * range;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(m >> 32);
}

int ScriptedRandom::Below(int n) {
  if (n < 1) throw std::logic_error("RandomBelow needs a range of at least 1");
  if (script.empty()) return std::clamp(fallback, 0, n - 1);
  const int value = script.front();
  // Taken off before the range check, so a refused value is not drawn again.
  script.pop_front();
  if (value < 0 || value >= n) {
    throw std::logic_error("scripted draw " + std::to_string(value) + " is not below " +
                           std::to_string(n));
  }
  return value;
}

}  // namespace zandrel
