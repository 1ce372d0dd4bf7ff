/*
 * Places template copies on a wavy mesh. The enabling hook finds the mesh generator, `run` draws
 * normalised positions, and `putElement` turns each into a position, slope and scale for one new
 * copy. Random draws come from the engine's global generator, so under a fixed seed their order
 * and number decide the layout.
 */
#include "Assets/Code/Scatter/PutRandomlyOnWavyMesh.hpp"

#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code {

using engine::Quaternion;
using engine::Vector3;

Quaternion fromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized(), b = to.normalized();
  if (a.sqrMagnitude() < 1e-12f || b.sqrMagnitude() < 1e-12f) return Quaternion::identity();
  // Rounding can push the dot product of two unit vectors just past 1, where `acos` gives NaN.
  const float cosine = engine::Mathf::clamp(Vector3::dot(a, b), -1.0f, 1.0f);
  Vector3 axis = Vector3::cross(a, b);
  if (axis.sqrMagnitude() < 1e-12f) {
    if (cosine > 0) return Quaternion::identity();
    // Opposite: half a turn about any axis across `from`.
    axis = Vector3::cross(a, Vector3::up());
    // A vertical `from` has no cross product with up, so forward supplies the axis instead.
    if (axis.sqrMagnitude() < 1e-12f) axis = Vector3::cross(a, Vector3::forward());
  }
  return Quaternion::angleAxis(std::acos(cosine) * engine::Mathf::Rad2Deg, axis.normalized());
}

// Has to run before `isValid`, which tests this handle.
void PutRandomlyOnWavyMesh::onEnableHook() {
  mesh = engine::Handle<WavyMeshGenerator>(getComponent<WavyMeshGenerator>());
}

void PutRandomlyOnWavyMesh::putElement(float h, float v) {
  WavyMeshGenerator* m = mesh.get();
  if (m == nullptr) return;
  engine::Random& r = engine::Random::global();
  const Vector3 p = m->normalizedToGlobal(h, v);
  // A second point a hair further along `h`; the direction from `p` to it is the slope.
  const Vector3 p2 = m->normalizedToGlobal(h + 0.000001f, v);
  engine::SceneObject* o = instantiate();
  const Quaternion slope = fromToRotation(Vector3::right(), p2 - p);
  // One draw serves all three axes. With `forwardScaleFactor` 0.5, a copy at `v` 0.5 is enlarged
  // 1.25 times.
  Vector3 scale = Vector3::lerp(scaleFrom, scaleTo, r.value()) * (forwardScaleFactor * v + 1);
  if (flipXRandomly && r.value() < 0.5f) scale.x = -scale.x;
  // Tested only after the scale and flip draws, so a missing copy uses up as many of them as a
  // placed one.
  if (o == nullptr) return;
  o->transform().setPosition(p);
  o->transform().setRotation(
      Quaternion::slerp(o->transform().rotation(), slope, static_cast<float>(rotateBySlope)));
  o->transform().setLocalScale(scale);
}

void PutRandomlyOnWavyMesh::run() {
  engine::Random& r = engine::Random::global();
  for (std::int32_t i = 0; i < count; ++i) {
    const float h = limits.xMin() + (limits.xMax() - limits.xMin()) * r.value();
    const float v = limits.yMin() + (limits.yMax() - limits.yMin()) * r.value();
    if (!useStacks) {
      putElement(h, v);
      continue;
    }
    // Both ends included; an upper end below the lower gives the lower.
    const std::int32_t n =
        stackSize.to > stackSize.from ? r.range(stackSize.from, stackSize.to + 1) : stackSize.from;
    // Bounds of 2 and 4 give 2, 3 or 4 copies; zero or less gives none.
    for (std::int32_t k = 0; k < n; ++k) {
      const engine::Vector2 c = insideUnitCircle();
      // `limits` bounds the stack's centre only: with `stackWidth` 0.1, a centre at 1 can put
      // copies up to 1.1.
      putElement(h + c.x * stackWidth, v + c.y * stackLength);
    }
  }
}

void PutRandomlyOnWavyMesh::fields(engine::FieldVisitor& v) {
  baseFields(v);
  v.field("scaleFrom", scaleFrom);
  v.field("scaleTo", scaleTo);
  v.field("forwardScaleFactor", forwardScaleFactor);
  v.field("rotateBySlope", rotateBySlope);
  v.field("limits", limits);
  v.field("useStacks", useStacks);
  v.field("stackSize", stackSize);
  v.field("stackWidth", stackWidth);
  v.field("stackLength", stackLength);
  v.field("flipXRandomly", flipXRandomly);
}

}  // namespace Assets::Code
