#pragma once

#include <cstdint>
#include <vector>

namespace zandrel {

// Smooth, deterministic value noise: random values on a square lattice, blended with a
// smoothstep. The same seed always gives the same pictures, independent of the game's dice.
class ValueNoise {
 public:
  explicit ValueNoise(std::uint32_t seed) : seed(seed) {}

  // width × height samples of fractal noise in 0 … 1, row by row. The coarsest lattice cell is
  // `cellSize` pixels wide; each further octave halves the cell and scales the amplitude by
  // `persistence`.
  std::vector<float> Fbm(int width, int height, float cellSize, int octaves,
                         float persistence = 0.5f) const;

 private:
  float Lattice(int x, int y, int octave) const;
  void AddOctave(std::vector<float>& out, int width, int height, float cellSize, int octave,
                 float amplitude) const;

  std::uint32_t seed;
};

}  // namespace zandrel
