// SimpleSerializedEase: the standard ease curves as the editor stores them. The numbers are the stored
// format: each family has its own block of ten, and the gaps between families stay.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Ease.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

enum class SimpleSerializedEase : std::uint16_t {
  Linear = 0,
  QuadIn = 10,
  QuadOut = 11,
  QuadInOut = 12,
  CubicIn = 20,
  CubicOut = 21,
  CubicInOut = 22,
  QuartIn = 30,
  QuartOut = 31,
  QuartInOut = 32,
  QuintIn = 40,
  QuintOut = 41,
  QuintInOut = 42,
  SineIn = 50,
  SineOut = 51,
  SineInOut = 52,
  CircularIn = 60,
  CircularOut = 61,
  CircularInOut = 62,
  ExpoIn = 70,
  ExpoOut = 71,
  ExpoInOut = 72,
  ElasticIn = 80,
  ElasticOut = 81,
  ElasticInOut = 82,
  BackIn = 90,
  BackOut = 91,
  BackInOut = 92,
  BounceIn = 100,
  BounceOut = 101,
  BounceInOut = 102,

  // The same curves under the "direction first" spelling that screen data and timings are written in.
  // They are aliases, not new values: stored numbers and texts stay the names above.
  InQuad = QuadIn,
  InCubic = CubicIn,
  InSine = SineIn,
  InOutBounce = BounceInOut,
};

// Editor data may name a value by its alias too; the canonical name comes first for every value.
std::span<const engine::EnumEntry> enumEntries(SimpleSerializedEase);
// The value's name, or its number for a value outside the table.
std::string toString(SimpleSerializedEase e);
// The ease of that name in `Eases`. Throws std::invalid_argument for a value outside the table.
const Ease& toEase(SimpleSerializedEase e);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
