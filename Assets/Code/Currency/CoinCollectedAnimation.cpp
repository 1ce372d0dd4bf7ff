/*
 * Places a floating coin label and builds the timeline that lifts and fades it. showAnimation
 * applies the text and start position at once and hands back a builder, so nothing moves until the
 * caller plays the result. riseBelow works out a rise the caller can pass in; showAnimation does
 * not limit the rise itself.
 */
#include "Assets/Code/Currency/CoinCollectedAnimation.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Currency {

namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;

namespace {
[[maybe_unused]] const auto& registered =
    engine::registerComponentType<CoinCollectedAnimation>("CoinCollectedAnimation");
}

float CoinCollectedAnimation::riseBelow(float spawnY, float ceilingY) {
  const float room = ceilingY - spawnY;
  // The negated test also sends NaN to the smallest rise. With spawnY 3, a ceiling at 5 gives 2,
  // one at 20 gives the full 7, and one at 3.2 gives 0.5, which ends above that ceiling.
  if (!(room > lowestRise)) return lowestRise;
  return std::min(room, riseWorldUnits);
}

FT::TweenTimeline::Builder CoinCollectedAnimation::showAnimation(engine::Vector3 spawnIn,
                                                                 std::uint32_t coinValue,
                                                                 float animationDuration, float rise) {
  if (_text) _text->setText(fmt::format("+{0}", coinValue));
  auto& t = sceneObject().transform();
  t.setPosition(spawnIn);
  auto builder = FT::TweenTimeline::builder();
  builder.insert(0.0f, FT::Tweener<>::tweenPosition(engine::Handle<engine::Transform>(t), spawnIn,
                                                    spawnIn + engine::Vector3{0, rise, 0}, FT::Eases::quadOut,
                                                    animationDuration, false));
  if (_text) {
    builder.insert(0.0f, FT::Tweener<>::tweenColorAlpha(engine::Handle<engine::Graphic>(*_text), 1.0f, 0.0f,
                                                        FT::Eases::circularIn, animationDuration));
  }
  return builder;
}

}  // namespace Assets::Code::Currency
