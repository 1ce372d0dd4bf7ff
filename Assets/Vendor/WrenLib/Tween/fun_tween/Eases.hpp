// Eases: the standard ease curves, in single precision. Every one gives 0 at p = 0 and 1 at p = 1;
// back and elastic curves leave [0, 1] in between. `punch` builds a shake that rises to 1, swings back
// and forth with shrinking amplitude and settles at 0.
//
// The plain functions (`Eases::fn::quadOut`) are there for callers that want to avoid the indirect
// call of an `Ease`.
#pragma once

#include <cstdint>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Ease.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class Eases {
 public:
  static const Ease linear;
  static const Ease quadIn, quadOut, quadInOut;
  static const Ease cubicIn, cubicOut, cubicInOut;
  static const Ease quartIn, quartOut, quartInOut;
  static const Ease quintIn, quintOut, quintInOut;
  static const Ease sineIn, sineOut, sineInOut;
  static const Ease circularIn, circularOut, circularInOut;
  static const Ease expoIn, expoOut, expoInOut;
  static const Ease elasticIn, elasticOut, elasticInOut;
  static const Ease backIn, backOut, backInOut;
  static const Ease bounceIn, bounceOut, bounceInOut;

  // A decaying back-and-forth ease: `vibrato` segments (at least 2) of linearly growing length, each
  // eased out quadratically; odd swings are scaled by `elasticity` (clamped to [0, 1]).
  static Ease punch(std::int32_t vibrato, float elasticity);

  struct fn {
    static float linear(float p);
    static float quadIn(float p);
    static float quadOut(float p);
    static float quadInOut(float p);
    static float cubicIn(float p);
    static float cubicOut(float p);
    static float cubicInOut(float p);
    static float quartIn(float p);
    static float quartOut(float p);
    static float quartInOut(float p);
    static float quintIn(float p);
    static float quintOut(float p);
    static float quintInOut(float p);
    static float sineIn(float p);
    static float sineOut(float p);
    static float sineInOut(float p);
    static float circularIn(float p);
    static float circularOut(float p);
    static float circularInOut(float p);
    static float expoIn(float p);
    static float expoOut(float p);
    static float expoInOut(float p);
    static float elasticIn(float p);
    static float elasticOut(float p);
    static float elasticInOut(float p);
    static float backIn(float p);
    static float backOut(float p);
    static float backInOut(float p);
    static float bounceIn(float p);
    static float bounceOut(float p);
    static float bounceInOut(float p);
  };
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
