/*
 * Records the transform's path as a list of timed nodes, newest at index 0 and oldest at the back.
 * Each late update shifts the existing nodes, trims the expired tail and then adds a node if the
 * transform has moved far enough.
 */
#include "Assets/Vendor/WrenLib/Components/Trails/TrailDrawerBase.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Transform.hpp"

namespace com::quillbeam::WrenLib::Components {

using engine::Vector3;

void TrailDrawerBase::fields(engine::FieldVisitor& v) {
  v.field("duration", duration);
  v.field("minVertexDistance", minVertexDistance);
  v.field("useWorldSpace", useWorldSpace);
}

Vector3 TrailDrawerBase::getTransformPosition() const {
  return useWorldSpace ? transform().position() : transform().localPosition();
}

bool TrailDrawerBase::shouldAddPoint(Vector3 currentPos) const {
  return nodes_.IsEmpty() || Vector3::distance(nodes_.Get(0).position, currentPos) >= minVertexDistance;
}

void TrailDrawerBase::lateUpdate() {
  const float t = engine().time().time();
  const float dt = engine().time().deltaTime();
  const Vector3 p = getTransformPosition();
  // Runs before the new node is added, so that node starts exactly at the transform's position.
  // All nodes shift by the same offset, which keeps their stored distances valid.
  drift(dt);
  trim(t);
  if (shouldAddPoint(p)) {
    nodes_.AddFront(NodeData{t, p, 0.0f});
    if (nodes_.Count() >= 2) {
      // The distance to the newer node is stored on the older one, so it can only be filled in
      // once its successor exists.
      NodeData& second = nodes_.GetRef(1);
      second.distanceToPrevNode = Vector3::distance(second.position, nodes_.Get(0).position);
    }
  }
}

void TrailDrawerBase::drift(float dt) {
  if (forcedLocalSpeed == Vector3::zero() && forcedWorldSpeed == Vector3::zero()) return;
  const Vector3 offset = (transform().transformVector(forcedLocalSpeed) + forcedWorldSpeed) * dt;
  for (int i = 0; i < nodes_.Count(); ++i) nodes_.GetRef(i).position += offset;
}

void TrailDrawerBase::trim(float t) {
  // The last node is kept even when it has expired.
  while (nodes_.Count() > 1) {
    const NodeData oldest = nodes_.Get(nodes_.Count() - 1);
    const NodeData next = nodes_.Get(nodes_.Count() - 2);
    if (!(t > oldest.time + duration)) return;
    // The next node has expired too, so the whole segment goes and the loop looks at the one
    // before it.
    if (t > next.time + duration) {
      nodes_.RemoveBack();
      continue;
    }
    // The expiry point lies within the last segment, so its end is moved there. With duration 1, t
    // 5.25 and node times 4 and 5, the cut is 4.25 and the oldest node moves a quarter of the way
    // to the next.
    const float cut = t - duration;
    const float f = oldest.time == next.time
                        ? 0.0f
                        : engine::Mathf::clamp01((cut - oldest.time) / (next.time - oldest.time));
    const Vector3 q = Vector3::lerpUnclamped(oldest.position, next.position, f);
    const float d = Vector3::distance(q, next.position);
    // Nothing is left of the segment, so the node is removed instead of being kept on top of its
    // neighbour.
    if (engine::Mathf::approximately(d, 0.0f)) {
      nodes_.RemoveBack();
    } else {
      nodes_.Set(nodes_.Count() - 1, NodeData{cut, q, d});
    }
    return;
  }
}

}  // namespace com::quillbeam::WrenLib::Components
