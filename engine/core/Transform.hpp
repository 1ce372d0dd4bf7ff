#pragma once
// Position, rotation and scale of a scene object, local to its parent, and the hierarchy seen from the
// transform side. Every scene object has exactly one, as its first component. World values are computed from
// the parent chain on demand.

#include <cstddef>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Matrix4x4.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Vector3.hpp"

namespace engine {

class Transform : public Component {
 public:
  Transform() = default;

  // Local to the parent (world for a root).
  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s);

  // World space.
  Vector3 position() const;
  void setPosition(Vector3 p);
  Quaternion rotation() const;
  void setRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
  // The product of the scales up the chain (exact only without rotated, non-uniformly scaled parents).
  Vector3 lossyScale() const;

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  // Local point -> world point (position, rotation and scale).
  Vector3 transformPoint(Vector3 p) const;
  Vector3 inverseTransformPoint(Vector3 p) const;
  // Local vector -> world vector (rotation and scale, no position).
  Vector3 transformVector(Vector3 v) const;
  Vector3 inverseTransformVector(Vector3 v) const;
  // Local direction -> world direction (rotation only).
  Vector3 transformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 inverseTransformDirection(Vector3 d) const { return Quaternion::inverse(rotation()) * d; }
  void translate(Vector3 delta) { setPosition(position() + delta); }

  // Hierarchy.
  Transform* parent() const;
  Transform& root() const;
  // Moves this object under `parent` (nullptr: to the root of its scene), as the last child. With
  // worldPositionStays the world placement is kept, else the local values are. Refuses (returns false) a
  // parent that is this object or one of its descendants.
  bool setParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const;
  // The i-th child; throws std::out_of_range past the end.
  Transform& child(std::size_t index) const;
  int siblingIndex() const;
  // Moves this object among its siblings (or among its scene's roots); clamped to the valid range.
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  bool isChildOf(const Transform& ancestor) const;
  // A descendant by relative path "a/b/c" of child names, or nullptr.
  Transform* find(std::string_view path) const;

  // Copies local placement from another transform (used when a subclass replaces an object's transform).
  void copyLocalFrom(const Transform& other);

 private:
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
