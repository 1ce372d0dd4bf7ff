#pragma once
// Which of the 32 object layers collide with which.
//
// Box2D's own category bits are 16 wide, so the world filters contacts itself: a pair of shapes collides
// when the matrix lets their two layers collide (and the pair is not ignored on its own). The matrix is
// symmetric; every pair collides until told otherwise.

#include <array>
#include <cstdint>

namespace engine {

class LayerCollisionMatrix {
 public:
  static constexpr int kLayerCount = 32;

  LayerCollisionMatrix() { masks_.fill(~std::uint32_t{0}); }

  // True when objects on layers `a` and `b` collide. Layers outside 0..31 never collide.
  bool collides(int a, int b) const {
    if (!valid(a) || !valid(b)) return false;
    return ((masks_[a] >> b) & 1u) != 0;
  }
  // Sets both directions of the pair. Out-of-range layers are ignored.
  void setCollides(int a, int b, bool collide);

  // The layers that collide with `layer`, one bit each (0 for an invalid layer).
  std::uint32_t mask(int layer) const { return valid(layer) ? masks_[layer] : 0u; }
  // Replaces the row of `layer` (and the matching column), keeping the matrix symmetric.
  void setMask(int layer, std::uint32_t mask);

  static bool valid(int layer) { return layer >= 0 && layer < kLayerCount; }

  friend bool operator==(const LayerCollisionMatrix&, const LayerCollisionMatrix&) = default;

 private:
  std::array<std::uint32_t, kLayerCount> masks_{};
};

}  // namespace engine
