#pragma once
// Two-colour tint of a skeleton slot: the light colour whole, the dark colour without its alpha (the
// dark colour's alpha is not drawn).
#include "engine/core/Color.hpp"
#include "engine/skeleton/Skeleton.hpp"

namespace Assets::Code::Rig::RigExts {

inline void Set2Colors(engine::Slot& slot, engine::Color color1, engine::Color color2) {
  slot.color = color1;
  slot.darkColor.r = color2.r;
  slot.darkColor.g = color2.g;
  slot.darkColor.b = color2.b;
}

}  // namespace Assets::Code::Rig::RigExts
