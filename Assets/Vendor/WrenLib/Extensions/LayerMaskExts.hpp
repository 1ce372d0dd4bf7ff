// LayerMaskExts: whether a layer (of a number, a scene object or a 2D collider) is in a layer mask.
#pragma once

#include <cstdint>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace com::quillbeam::WrenLib::Extensions::LayerMaskExts {

// True when the mask has the bit of `layer` set. The mask is taken as 32 unsigned bits, so layer 31 counts
// like any other; layer numbers outside 0..31 are in no mask.
inline bool isInLayerMask(std::uint32_t mask, int layer) {
  if (layer < 0 || layer > 31) return false;
  return (mask & (std::uint32_t{1} << layer)) != 0;
}
inline bool isInLayerMask(std::uint32_t mask, const engine::SceneObject& o) {
  return isInLayerMask(mask, o.layer());
}
inline bool isInLayerMask(std::uint32_t mask, const engine::Collider2D& c) {
  return isInLayerMask(mask, c.sceneObject());
}

}  // namespace com::quillbeam::WrenLib::Extensions::LayerMaskExts
