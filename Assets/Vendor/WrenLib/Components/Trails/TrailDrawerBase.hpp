// TrailDrawerBase: the common core of components that draw a fading trail behind a moving object.
//
// Once per frame, after all movement of the frame (the late per-frame hook), it records the object's
// position as a new node when the object has moved at least `minVertexDistance` from the newest node,
// moves every recorded node by the forced speeds (so a trail can drift), and trims the tail so the trail
// covers exactly the last `duration` seconds, cutting the oldest segment at the time boundary. A single
// remaining node is never trimmed. Subclasses run this step first (TrailDrawerBase::lateUpdate()), then
// build their geometry from `nodes()`: newest at the front, oldest at the back.
#pragma once

#include "Assets/Vendor/WrenLib/Collection/Deque.hpp"
#include "Assets/Vendor/WrenLib/Components/Trails/NodeData.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Vector3.hpp"

namespace com::quillbeam::WrenLib::Components {

class TrailDrawerBase : public engine::Component {
 public:
  // How far back in time the trail reaches, in seconds.
  float duration = 1.0f;
  // The smallest move (scene units) from the newest node that records a new one.
  float minVertexDistance = 0.1f;
  // Sample world positions, or positions local to the parent.
  bool useWorldSpace = true;

  void lateUpdate() override;
  void fields(engine::FieldVisitor& v) override;

  // Drift of every recorded node, in units per second: in the object's local axes, or in world axes.
  void setForcedLocalSpeed(engine::Vector3 speed) { forcedLocalSpeed = speed; }
  void setForcedWorldSpeed(engine::Vector3 speed) { forcedWorldSpeed = speed; }

  const Collection::Deque<NodeData>& nodes() const { return nodes_; }

 protected:
  TrailDrawerBase() = default;
  // The object's world position with useWorldSpace, else its local position.
  engine::Vector3 getTransformPosition() const;

 private:
  bool shouldAddPoint(engine::Vector3 currentPos) const;
  void drift(float dt);
  void trim(float t);

  engine::Vector3 forcedLocalSpeed;
  engine::Vector3 forcedWorldSpeed;
  Collection::Deque<NodeData> nodes_;
};

}  // namespace com::quillbeam::WrenLib::Components
