/*
 * Poses the chain from the root outward: each element is placed from its predecessor's new
 * position and its own position of the last step, which lastPositions keeps in world space.
 */
#include "Assets/Code/Decorations/SpringyAntenna.hpp"

#include <cmath>
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Mathf.hpp"

namespace Assets::Code {

using engine::Vector3;

void SpringyAntenna::awake() {
  lastPositions.clear();
  // A missing element still gets an entry, so both lists share their indices.
  for (const auto& e : elements) lastPositions.push_back(e ? e->position() : Vector3::zero());
  step(engine().time().deltaTime());
}

void SpringyAntenna::update() {
  step(engine().time().deltaTime());
}

void SpringyAntenna::step(float dt) {
  if (elements.empty() || !elements[0]) return;
  if (lastPositions.size() != elements.size()) lastPositions.resize(elements.size(), Vector3::zero());
  const engine::Transform& root = *elements[0];
  const float scaleX = root.lossyScale().x;
  const float flip = scaleX < 0 ? 180.0f : 0.0f;
  float angle = flip + root.eulerAngles().z;
  const float len = std::fabs(scaleX) * distance;
  // Clamped so that a long frame lands on the target angle instead of swinging past it.
  const float t = engine::Mathf::clamp01(dt * speed);
  for (std::size_t k = 1; k < elements.size(); ++k) {
    engine::Transform* element = elements[k].get();
    engine::Transform* before = elements[k - 1].get();
    if (element == nullptr || before == nullptr) break;
    const Vector3 prev = before->position();
    const Vector3 d = lastPositions[k] - prev;
    const float trailing = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
    // With trailing 170, angle -170 and t 0.25, the shortest turn is 20 degrees, giving 175.
    angle = trailing + engine::Mathf::deltaAngle(trailing, angle) * t;
    const float rad = angle * engine::Mathf::Deg2Rad;
    const Vector3 p = prev + Vector3(std::cos(rad), std::sin(rad), 0) * len;
    element->setPosition(p);
    // Adding the flip again cancels the half turn for a mirrored root, so only the chain's
    // direction is reversed, not the elements' own rotation.
    element->setEulerAngles({0, 0, flip + angle});
    lastPositions[k] = p;
  }
}

void SpringyAntenna::fields(engine::FieldVisitor& v) {
  v.field("elements", elements);
  v.field("distance", distance);
  v.field("speed", speed);
}

}  // namespace Assets::Code
