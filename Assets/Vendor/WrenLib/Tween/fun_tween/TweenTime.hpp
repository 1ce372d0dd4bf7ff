// TweenTime: when a manager is ticked and by which clock.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/FieldVisitor.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

enum class TweenTime : std::uint8_t {
  OnUpdate = 0,              // every frame, scaled frame time
  OnUpdateUnscaled = 1,      // every frame, unscaled frame time
  OnLateUpdate = 2,          // late in every frame, scaled frame time
  OnLateUpdateUnscaled = 3,  // late in every frame, unscaled frame time
  OnFixedUpdate = 4,         // every physics step, the fixed step time
};

std::span<const engine::EnumEntry> enumEntries(TweenTime);
// Its name; a value outside the enumeration prints as its number.
std::string toString(TweenTime t);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
