/*
 * Implements the ease curves as plain functions and wraps each in an Ease constant of the same
 * name. The in-out curves run a half-size "in" curve up to p = 0.5 and a half-size "out" curve
 * after it, with the halves meeting at 0.5. easeKindOf goes the other way, from a function's
 * address to a kind, for the curves that have a kind of their own. punch differs from the rest: it
 * builds a table of swings once and returns an Ease that walks it on each call.
 */
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/SimpleFloatTween.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kElastic = 20.420353f;  // 13π/2

float pow2(float e) {
  return std::pow(2.0f, e);
}
// The sine term pulls the curve below 0 before it reaches 1: at f = 0.5 it gives 0.125 - 0.5 =
// -0.375.
float backCurve(float f) {
  return f * f * f - f * std::sin(f * kPi);
}
}  // namespace

using F = Eases::fn;

// The short curves are shared with the runner's inline evaluation, so both give the same bits.
float F::linear(float p) {
  return ease_curves::linear(p);
}
float F::quadIn(float p) {
  return ease_curves::quadIn(p);
}
float F::quadOut(float p) {
  return ease_curves::quadOut(p);
}
float F::quadInOut(float p) {
  return ease_curves::quadInOut(p);
}
float F::cubicIn(float p) {
  return ease_curves::cubicIn(p);
}
float F::cubicOut(float p) {
  return ease_curves::cubicOut(p);
}
float F::cubicInOut(float p) {
  return ease_curves::cubicInOut(p);
}
float F::quartIn(float p) {
  return p * p * p * p;
}
// f runs from -1 to 0. Its even power is positive and so is subtracted from 1; quintOut adds its
// odd power, which is already negative.
float F::quartOut(float p) {
  const float f = p - 1.0f;
  return 1.0f - f * f * f * f;
}
float F::quartInOut(float p) {
  if (p < 0.5f) return 8.0f * p * p * p * p;
  // At p = 0.5, f is -0.5 and the result is -8 * 0.0625 + 1 = 0.5, where the first half ends.
  const float f = p - 1.0f;
  return -8.0f * f * f * f * f + 1.0f;
}
float F::quintIn(float p) {
  return p * p * p * p * p;
}
float F::quintOut(float p) {
  const float f = p - 1.0f;
  return f * f * f * f * f + 1.0f;
}
float F::quintInOut(float p) {
  if (p < 0.5f) return 16.0f * p * p * p * p * p;
  const float f = p - 1.0f;
  return 16.0f * f * f * f * f * f + 1.0f;
}
float F::sineIn(float p) {
  return std::sin((p - 1.0f) * kHalfPi) + 1.0f;
}
float F::sineOut(float p) {
  return std::sin(p * kHalfPi);
}
float F::sineInOut(float p) {
  return (1.0f - std::cos(p * kPi)) * 0.5f;
}
// The root is real only for p from -1 to 1; circularOut needs p from 0 to 2.
float F::circularIn(float p) {
  return 1.0f - std::sqrt(1.0f - p * p);
}
float F::circularOut(float p) {
  return std::sqrt((2.0f - p) * p);
}
float F::circularInOut(float p) {
  if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
  return 0.5f * (std::sqrt(-(2.0f * p - 3.0f) * (2.0f * p - 1.0f)) + 1.0f);
}
// The power alone would give 2^-10, about 0.001, at p = 0, so the start is returned exactly.
// expoOut treats p = 1 the same way.
float F::expoIn(float p) {
  return p == 0.0f ? p : pow2(10.0f * (p - 1.0f));
}
float F::expoOut(float p) {
  return p == 1.0f ? p : 1.0f - pow2(-10.0f * p);
}
float F::expoInOut(float p) {
  if (p == 0.0f || p == 1.0f) return p;
  if (p < 0.5f) return 0.5f * pow2(20.0f * p - 10.0f);
  return -0.5f * pow2(-20.0f * p + 10.0f) + 1.0f;
}
// kElastic is three full turns plus a quarter, so the sine ends on a crest and the curve reaches 1
// at p = 1 while the power term grows the swings from almost nothing.
float F::elasticIn(float p) {
  return std::sin(kElastic * p) * pow2(10.0f * (p - 1.0f));
}
float F::elasticOut(float p) {
  return std::sin(-kElastic * (p + 1.0f)) * pow2(-10.0f * p) + 1.0f;
}
float F::elasticInOut(float p) {
  if (p < 0.5f) return 0.5f * std::sin(kElastic * (2.0f * p)) * pow2(10.0f * (2.0f * p - 1.0f));
  // The + 2 before halving lifts this half to settle at 1: at p = 0.5 the product is -1, giving
  // 0.5 * (-1 + 2) = 0.5.
  return 0.5f * (std::sin(-kElastic * (2.0f * p)) * pow2(-10.0f * (2.0f * p - 1.0f)) + 2.0f);
}
float F::backIn(float p) {
  return backCurve(p);
}
float F::backOut(float p) {
  return 1.0f - backCurve(1.0f - p);
}
float F::backInOut(float p) {
  if (p < 0.5f) return 0.5f * backCurve(2.0f * p);
  return 0.5f * (1.0f - backCurve(1.0f - (2.0f * p - 1.0f))) + 0.5f;
}
// Four parabolas that meet at height 1 at the break points, about 4/11, 8/11 and 0.9. The second,
// for example, falls from 1 to 0.7 near p = 0.545 and climbs back. Changing one coefficient or
// limit alone opens a jump between pieces.
float F::bounceOut(float p) {
  if (p < 0.36363637f) return 121.0f * p * p * 0.0625f;
  if (p < 0.72727275f) return 9.075f * p * p - 9.9f * p + 3.4f;
  if (p < 0.9f) return 12.066482f * p * p - 19.635458f * p + 8.898061f;
  return 10.8f * p * p - 20.52f * p + 10.72f;
}
float F::bounceIn(float p) {
  // Eases::bounceOut names the Ease constant, not the function beside this one.
  return 1.0f - Eases::bounceOut(1.0f - p);
}
float F::bounceInOut(float p) {
  if (p < 0.5f) return 0.5f * Eases::bounceIn(p * 2.0f);
  return 0.5f * Eases::bounceOut(p * 2.0f - 1.0f) + 0.5f;
}

const Ease Eases::linear = F::linear;
const Ease Eases::quadIn = F::quadIn;
const Ease Eases::quadOut = F::quadOut;
const Ease Eases::quadInOut = F::quadInOut;
const Ease Eases::cubicIn = F::cubicIn;
const Ease Eases::cubicOut = F::cubicOut;
const Ease Eases::cubicInOut = F::cubicInOut;
const Ease Eases::quartIn = F::quartIn;
const Ease Eases::quartOut = F::quartOut;
const Ease Eases::quartInOut = F::quartInOut;
const Ease Eases::quintIn = F::quintIn;
const Ease Eases::quintOut = F::quintOut;
const Ease Eases::quintInOut = F::quintInOut;
const Ease Eases::sineIn = F::sineIn;
const Ease Eases::sineOut = F::sineOut;
const Ease Eases::sineInOut = F::sineInOut;
const Ease Eases::circularIn = F::circularIn;
const Ease Eases::circularOut = F::circularOut;
const Ease Eases::circularInOut = F::circularInOut;
const Ease Eases::expoIn = F::expoIn;
const Ease Eases::expoOut = F::expoOut;
const Ease Eases::expoInOut = F::expoInOut;
const Ease Eases::elasticIn = F::elasticIn;
const Ease Eases::elasticOut = F::elasticOut;
const Ease Eases::elasticInOut = F::elasticInOut;
const Ease Eases::backIn = F::backIn;
const Ease Eases::backOut = F::backOut;
const Ease Eases::backInOut = F::backInOut;
const Ease Eases::bounceIn = F::bounceIn;
const Ease Eases::bounceOut = F::bounceOut;
const Ease Eases::bounceInOut = F::bounceInOut;

// Matches by address, so a different function with the same formula still yields Function, as do
// the curves not listed here, such as quartIn.
EaseKind easeKindOf(float (*ease)(float)) {
  if (ease == &F::linear) return EaseKind::Linear;
  if (ease == &F::quadIn) return EaseKind::QuadIn;
  if (ease == &F::quadOut) return EaseKind::QuadOut;
  if (ease == &F::quadInOut) return EaseKind::QuadInOut;
  if (ease == &F::cubicIn) return EaseKind::CubicIn;
  if (ease == &F::cubicOut) return EaseKind::CubicOut;
  if (ease == &F::cubicInOut) return EaseKind::CubicInOut;
  return EaseKind::Function;
}

// With vibrato 4 and elasticity 0.5 the segment lengths are 0.1, 0.2, 0.3 and 0.4 and the targets
// 1, -0.5, 0.75 and 0.
Ease Eases::punch(std::int32_t vibrato, float elasticity) {
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  const std::int32_t n = std::max(vibrato, 2);
  const auto count = static_cast<std::size_t>(n);

  std::vector<float> lengths(count);
  float sum = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    lengths[i] = static_cast<float>(i + 1) / static_cast<float>(n);
    sum += lengths[i];
  }
  // Scales the lengths to add up to 1, so the segments fill the whole range of p.
  const float scale = 1.0f / sum;
  for (auto& l : lengths) l *= scale;

  std::vector<float> tos(count);
  tos[0] = 1.0f;
  float strength = 1.0f;
  const float decay = 1.0f / static_cast<float>(n);
  // The first and last targets are set outside the loop; with two segments it does not run,
  // leaving a rise to 1 and a return to 0.
  for (std::size_t j = 1; j + 1 < count; ++j) {
    tos[j] = (j % 2 == 1) ? -std::min(1.0f, strength * elasticity) : std::min(1.0f, strength);
    strength -= decay;
  }
  tos[count - 1] = 0.0f;

  struct Data {
    std::vector<float> lengths, tos;
  };
  // The table is const and shared, so copies of the lambda use one table and calls leave it
  // unchanged.
  auto data = std::make_shared<const Data>(Data{std::move(lengths), std::move(tos)});
  return [data](float p) {
    const auto& d = *data;
    std::size_t i = 0;
    // Takes finished segments off p until it is relative to segment i. For the lengths above, p =
    // 0.2 leaves 0.1, halfway through segment 1, between 1 and -0.5. The last segment is never
    // skipped, so rounding in the sum cannot run past the table.
    while (i + 1 < d.lengths.size() && p > d.lengths[i]) {
      p -= d.lengths[i];
      ++i;
    }
    const float from = i > 0 ? d.tos[i - 1] : 0.0f;
    // The clamp holds the value at the segment's ends, so p below 0 gives 0.
    const float t = std::clamp(F::quadOut(p / d.lengths[i]), 0.0f, 1.0f);
    return from + (d.tos[i] - from) * t;
  };
}

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
