/*
 * Exposes a transform's children as a lazy sequence and resets local placement to neutral values.
 */
#include "Assets/Vendor/WrenLib/Extensions/TransformExts.hpp"

namespace com::quillbeam::WrenLib::Extensions::TransformExts {

using engine::Transform;

Collection::Seq<Transform*> children(Transform& parent) {
  // The sequence may be walked long after this call, so it captures a handle and looks the parent
  // up again at each step.
  engine::Handle<Transform> handle(parent);
  return Collection::Seq<Transform*>([handle] {
    // The index is created inside the factory, so each cursor starts from child 0.
    std::size_t index = 0;
    return Collection::Seq<Transform*>::Cursor([handle, index]() mutable -> std::optional<Transform*> {
      Transform* p = handle.get();
      if (p == nullptr || index >= p->childCount()) return std::nullopt;
      return &p->child(index++);
    });
  });
}

void resetLocalScalePosition(Transform& t) {
  t.setLocalScale(engine::Vector3::one());
  t.setLocalPosition(engine::Vector3::zero());
}

void resetLocalAll(Transform& t) {
  t.setLocalScale(engine::Vector3::one());
  t.setLocalPosition(engine::Vector3::zero());
  t.setLocalRotation(engine::Quaternion::identity());
}

}  // namespace com::quillbeam::WrenLib::Extensions::TransformExts
