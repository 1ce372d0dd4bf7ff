// SimpleFloatTween: what the runner needs to evaluate an absolute float tween without calling into it: its
// numbers, its ease and where its value goes. Elements that are nothing more than that say so through
// ISimpleFloatTween, and the runner ticks timelines made of one of them from a packed array, in one loop,
// instead of through the timeline, the element, the ease and the interpolation.
#pragma once

#include <cstdint>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// The short eases, evaluated inline; the others by their plain function.
enum class EaseKind : std::uint8_t {
  Function,
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut
};

namespace ease_curves {
inline float linear(float p) {
  return p;
}
inline float quadIn(float p) {
  return p * p;
}
inline float quadOut(float p) {
  return (2.0f - p) * p;
}
inline float quadInOut(float p) {
  return p < 0.5f ? 2.0f * p * p : (4.0f - 2.0f * p) * p - 1.0f;
}
inline float cubicIn(float p) {
  return p * p * p;
}
inline float cubicOut(float p) {
  const float f = p - 1.0f;
  return f * f * f + 1.0f;
}
inline float cubicInOut(float p) {
  if (p < 0.5f) return 4.0f * p * p * p;
  const float f = 2.0f * p - 2.0f;
  return f * f * (p - 1.0f) + 1.0f;
}
inline float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
}  // namespace ease_curves

// The kind of a standard ease's plain function (Function for any other).
EaseKind easeKindOf(float (*ease)(float));

struct SimpleFloatTween {
  float start = 0.0f, end = 0.0f;
  float duration = 0.0f;  // above 0
  EaseKind easeKind = EaseKind::Function;
  float (*ease)(float) = nullptr;  // called when easeKind is Function
  // The value goes to `target` when set, else to the setter, a user callback that may change any tween's
  // state.
  float* target = nullptr;
  const Act<float>* setter = nullptr;

  float easeAt(float p) const { return easeKind == EaseKind::Function ? ease(p) : inlineEaseAt(p); }
  // easeAt for the inline kinds only.
  float inlineEaseAt(float p) const {
    switch (easeKind) {
      case EaseKind::Linear:
        return ease_curves::linear(p);
      case EaseKind::QuadIn:
        return ease_curves::quadIn(p);
      case EaseKind::QuadOut:
        return ease_curves::quadOut(p);
      case EaseKind::QuadInOut:
        return ease_curves::quadInOut(p);
      case EaseKind::CubicIn:
        return ease_curves::cubicIn(p);
      case EaseKind::CubicOut:
        return ease_curves::cubicOut(p);
      case EaseKind::CubicInOut:
        return ease_curves::cubicInOut(p);
      case EaseKind::Function:
        break;
    }
    __builtin_unreachable();
  }
  // The value at local time `time`, as the element would compute it.
  float valueAt(float time) const { return ease_curves::lerp(start, end, easeAt(time / duration)); }
};

class ISimpleFloatTween {
 public:
  virtual ~ISimpleFloatTween() = default;
  // Fills `out` and answers true when a move of this element within its span is exactly "write
  // out.valueAt(to)"; false otherwise.
  virtual bool simpleFloatTween(SimpleFloatTween& out) const = 0;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
