#pragma once

// CoinCollectedAnimation: the floating "+N" over a coin collected in a level. The caller plays the
// returned timeline.

#include <cstdint>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Currency {

class CoinCollectedAnimation : public engine::Component {
 public:
  engine::Handle<engine::Text> _text;
  void fields(engine::FieldVisitor& v) override { v.field("_text", _text); }

  static constexpr float riseWorldUnits = 7.0f;
  static constexpr float lowestRise = 0.5f;

  // How far a label rises from `spawnY` so that it stops below `ceilingY` (the lower edge of the screen's top
  // band, where the pause button and counters sit): at most the full rise, at least a small lift.
  static float riseBelow(float spawnY, float ceilingY);

  // Writes "+N", moves the object to `spawnIn` and returns a rise of `rise` world units (quad out) with the
  // text fading out (circular in), both over `animationDuration` seconds.
  com::quillbeam::WrenLib::Tween::fun_tween::TweenTimeline::Builder showAnimation(
      engine::Vector3 spawnIn, std::uint32_t coinValue, float animationDuration, float rise = riseWorldUnits);
};

// A template with a CoinCollectedAnimation at its root.
using CoinCollectedAnimationPrefab = engine::Handle<engine::Template>;

}  // namespace Assets::Code::Currency
