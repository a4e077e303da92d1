#include "value_noise.h"

#include <algorithm>
#include <cmath>

namespace zandrel {

namespace {

std::uint32_t Mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

float Smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float ValueNoise::Lattice(int x, int y, int octave) const {
  std::uint32_t h = Mix(static_cast<std::uint32_t>(x) * 0x8da6b343U ^
                        static_cast<std::uint32_t>(y) * 0xd8163841U ^
                        (seed + static_cast<std::uint32_t>(octave)) * 0xcb1ab31fU);
  return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

// Each row first blends two lattice rows into one, then runs along it cell by cell with weights
// shared by all rows; the inner loop is a plain multiply-add that the compiler vectorises.
void ValueNoise::AddOctave(std::vector<float>& out, int width, int height, float cellSize,
                           int octave, float amplitude) const {
  // Each octave is shifted by its own fraction of a cell so that no lattice point is shared
  // by all octaves; shared points show up as a regular grid.
  const float shift = Lattice(-1, -1, octave) * cellSize;
  const int latticeWidth = static_cast<int>((static_cast<float>(width) + shift) / cellSize) + 2;
  const int latticeHeight = static_cast<int>((static_cast<float>(height) + shift) / cellSize) + 2;
  std::vector<float> lattice(static_cast<std::size_t>(latticeWidth) * latticeHeight);
  for (int y = 0; y < latticeHeight; ++y)
    for (int x = 0; x < latticeWidth; ++x) lattice[y * latticeWidth + x] = Lattice(x, y, octave);

  // Column runs: [start[c], start[c + 1]) lie in lattice cell c.
  std::vector<int> start(latticeWidth + 1, width);
  std::vector<float> weight(width);
  for (int x = width - 1; x >= 0; --x) {
    const float u = (static_cast<float>(x) + shift) / cellSize;
    start[static_cast<int>(u)] = x;
    weight[x] = Smooth(u - std::floor(u));
  }
  for (int c = latticeWidth - 1; c > 0; --c) start[c - 1] = std::min(start[c - 1], start[c]);

  std::vector<float> blended(latticeWidth);
  for (int y = 0; y < height; ++y) {
    const float v = (static_cast<float>(y) + shift) / cellSize;
    const int row = static_cast<int>(v);
    const float wy = Smooth(v - std::floor(v));
    const float* top = &lattice[static_cast<std::size_t>(row) * latticeWidth];
    const float* bottom = top + latticeWidth;
    for (int c = 0; c < latticeWidth; ++c)
      blended[c] = amplitude * (top[c] + (bottom[c] - top[c]) * wy);
    float* dst = &out[static_cast<std::size_t>(y) * width];
    for (int c = 0; c + 1 < latticeWidth; ++c) {
      const float a = blended[c];
      const float d = blended[c + 1] - a;
      for (int x = start[c]; x < start[c + 1]; ++x) dst[x] += a + d * weight[x];
    }
  }
}

std::vector<float> ValueNoise::Fbm(int width, int height, float cellSize, int octaves,
                                   float persistence) const {
  std::vector<float> out(static_cast<std::size_t>(width) * height, 0.0f);
  float amplitude = 1.0f;
  float total = 0.0f;
  for (int octave = 0; octave < octaves && cellSize >= 1.0f; ++octave) {
    AddOctave(out, width, height, cellSize, octave, amplitude);
    total += amplitude;
    amplitude *= persistence;
    cellSize *= 0.5f;
  }
  if (total > 0.0f)
    for (float& v : out) v /= total;
  return out;
}

}  // namespace zandrel
