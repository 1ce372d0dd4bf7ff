/*
 * Writes both mirrored bits of a layer pair together, so the matrix stays symmetric and a lookup
 * gives the same answer whichever layer comes first.
 */
#include "engine/physics/LayerCollisionMatrix.hpp"

namespace engine {

void LayerCollisionMatrix::setCollides(int a, int b, bool collide) {
  if (!valid(a) || !valid(b)) return;
  const auto bitA = std::uint32_t{1} << a;
  const auto bitB = std::uint32_t{1} << b;
  if (collide) {
    masks_[a] |= bitB;
    masks_[b] |= bitA;
  } else {
    masks_[a] &= ~bitB;
    masks_[b] &= ~bitA;
  }
}

void LayerCollisionMatrix::setMask(int layer, std::uint32_t mask) {
  if (!valid(layer)) return;
  // Mask 0b101 for layer 1 leaves it colliding with layers 0 and 2 only.
  for (int other = 0; other < kLayerCount; ++other) setCollides(layer, other, ((mask >> other) & 1u) != 0);
}

}  // namespace engine
