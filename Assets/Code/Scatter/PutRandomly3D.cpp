/*
 * Fills a box spanned by three edges with copies obtained from the base class. Run relies on its
 * caller: the markers are used without a check, which isValid has to make first, and the base must
 * have saved the generator's state.
 */
#include "Assets/Code/Scatter/PutRandomly3D.hpp"

#include "engine/core/FieldVisitor.hpp"

namespace Assets::Code {

using engine::Vector3;

void PutRandomly3D::run() {
  engine::Random& r = engine::Random::global();
  for (std::int32_t i = 0; i < count; ++i) {
    engine::SceneObject* o = instantiate();
    const Vector3 c = corner->position();
    // Separate statements fix the order of the draws; inside one expression C++ would leave it
    // open, and a seed could give different layouts.
    const float f = r.value();
    const float s = r.value();
    const float u = r.value();
    const Vector3 p =
        c + (forward->position() - c) * f + (side->position() - c) * s + (up->position() - c) * u;
    Vector3 scale = Vector3::lerp(scaleFrom, scaleTo, r.value()) * (f * forwardScaleFactor + 1);
    if (r.value() < flipXProbability) scale.x = -scale.x;
    // Tested after the draws, so a failed copy uses up as many numbers as a successful one.
    if (o == nullptr) continue;
    o->transform().setPosition(p);
    o->transform().setLocalScale(scale);
  }
}

void PutRandomly3D::fields(engine::FieldVisitor& v) {
  baseFields(v);
  v.field("corner", corner);
  v.field("forward", forward);
  v.field("side", side);
  v.field("up", up);
  v.field("scaleFrom", scaleFrom);
  v.field("scaleTo", scaleTo);
  v.field("forwardScaleFactor", forwardScaleFactor);
  v.field("flipXProbability", flipXProbability);
}

}  // namespace Assets::Code
