/*
 * Turns a point of the plane into a smooth value by blending four gradients, one for each corner
 * of the lattice cell the point lies in. perlinNoise finds the cell, hashes its corners through
 * permutation, weighs the corner values from grad with fade, and shifts the result to lie around
 * 0.5. The table is built on the first call that needs it and only read after that.
 */
#include "engine/core/PerlinNoise.hpp"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine::Mathf {

namespace {

// A fixed permutation of 0..255 (made once by a small linear congruential shuffle), doubled so that
// lookups need no wrap.
const std::array<std::uint8_t, 512>& permutation() {
  static const std::array<std::uint8_t, 512> table = [] {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    std::uint32_t s = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
      s = s * 1664525u + 1013904223u;
      const auto j = static_cast<std::size_t>((s >> 8) % static_cast<std::uint32_t>(i + 1));
      std::swap(p[static_cast<std::size_t>(i)], p[j]);
    }
    std::array<std::uint8_t, 512> out{};
    for (std::size_t i = 0; i < 512; ++i) out[i] = p[i & 255u];
    return out;
  }();
  return table;
}

// Has zero slope at t = 0 and t = 1, so neighbouring cells join without a crease; fade(0.5) is
// 0.125 * 4 = 0.5.
double fade(double t) {
  return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

// Dot product of the offset with one of eight gradient directions.
double grad(std::uint8_t hash, double x, double y) {
  switch (hash & 7u) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

}  // namespace

float perlinNoise(float xf, float yf) {
  if (!std::isfinite(xf) || !std::isfinite(yf)) return 0.5f;
  const double x = xf, y = yf;
  const double fx = std::floor(x), fy = std::floor(y);
  // The lattice repeats every 256 cells.
  const auto xi = static_cast<std::size_t>(static_cast<std::int64_t>(std::fmod(fx, 256.0) + 256.0) & 255);
  // Adding 256 makes negative cells positive before the mask: y = -0.25 has fy = -1, which gives
  // 255.
  const auto yi = static_cast<std::size_t>(static_cast<std::int64_t>(std::fmod(fy, 256.0) + 256.0) & 255);
  const double dx = x - fx, dy = y - fy;
  const double u = fade(dx), v = fade(dy);
  const auto& p = permutation();
  // The largest index is 255 + 255 + 1 = 511, the last entry of the doubled table.
  const std::uint8_t aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
  const std::uint8_t ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
  const double x1 = grad(aa, dx, dy) + u * (grad(ba, dx - 1, dy) - grad(aa, dx, dy));
  const double x2 = grad(ab, dx, dy - 1) + u * (grad(bb, dx - 1, dy - 1) - grad(ab, dx, dy - 1));
  const double n = x1 + v * (x2 - x1);  // about -1..1
  return static_cast<float>(0.5 + 0.5 * n);
}

}  // namespace engine::Mathf
