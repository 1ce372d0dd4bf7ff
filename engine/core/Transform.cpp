/*
 * Computes world placement by recursing up the parent chain, and edits the ownership lists that
 * form the hierarchy. Only local position, rotation and scale are stored here; world getters
 * combine them with the parent's world values on each call, and world setters convert back to
 * local. The parent link and child lists live in SceneObject, where the parent, or the scene for a
 * root, holds the owning pointer, so reordering and reparenting move that pointer. setParent can
 * also carry an object into another scene, and it ends by running component hooks.
 */
#include "engine/core/Transform.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/detail/EngineInternal.hpp"
#include "engine/log/Log.hpp"

namespace engine {

void Transform::setLocalPosition(Vector3 p) {
  localPosition_ = p;
}
void Transform::setLocalRotation(Quaternion q) {
  // Normalised on the way in because rotation() hands a root's stored value back as it is.
  localRotation_ = q.normalized();
}
void Transform::setLocalScale(Vector3 s) {
  localScale_ = s;
}

Transform* Transform::parent() const {
  SceneObject* p = sceneObject().parent_;
  return p ? &p->transform() : nullptr;
}

Transform& Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return const_cast<Transform&>(*t);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
  Transform* p = parent();
  // The parent's matrix stands on the left, so a point goes through the local transform first and
  // then through each ancestor up to the root.
  return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
  Transform* p = parent();
  // An object's own rotation and scale do not move its origin, so only the parent's matrix
  // applies. Local (1, 0, 0) under an unrotated parent at (10, 0, 0) with scale 2 gives (12, 0,
  // 0).
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 world) {
  Transform* p = parent();
  localPosition_ = p ? p->inverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  Transform* p = parent();
  return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quaternion world) {
  Transform* p = parent();
  // Solves parent * local = world for local, the reverse of the product in rotation().
  localRotation_ = (p ? Quaternion::inverse(p->rotation()) * world : world).normalized();
}

Vector3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? Vector3::scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::transformPoint(Vector3 p) const {
  return localToWorldMatrix().multiplyPoint3x4(p);
}
Vector3 Transform::inverseTransformPoint(Vector3 p) const {
  return localToWorldMatrix().inverse().multiplyPoint3x4(p);
}
Vector3 Transform::transformVector(Vector3 v) const {
  return localToWorldMatrix().multiplyVector(v);
}
Vector3 Transform::inverseTransformVector(Vector3 v) const {
  return localToWorldMatrix().inverse().multiplyVector(v);
}

std::size_t Transform::childCount() const {
  return sceneObject().childCount();
}

Transform& Transform::child(std::size_t index) const {
  return sceneObject().child(index).transform();
}

bool Transform::isChildOf(const Transform& ancestor) const {
  // The walk starts at this transform itself, so t.isChildOf(t) is true.
  for (const Transform* t = this; t; t = t->parent())
    if (t == &ancestor) return true;
  return false;
}

int Transform::siblingIndex() const {
  SceneObject& me = sceneObject();
  // A root is in no child list, so the scene supplies its index.
  if (!me.parent_) return me.scene_->rootIndex(me);
  const auto& sib = me.parent_->children_;
  for (std::size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == &me) return static_cast<int>(i);
  return -1;
}

void Transform::setSiblingIndex(int index) {
  SceneObject& me = sceneObject();
  auto& list = me.parent_ ? me.parent_->children_ : me.scene_->roots_;
  const int from = siblingIndex();
  if (from < 0) return;
  const int last = static_cast<int>(list.size()) - 1;
  const int to = index < 0 ? 0 : (index > last ? last : index);
  if (to == from) return;
  // The target is an index in the finished list, so it needs no shift after the erase. In [A, B,
  // C, D], moving A from 0 to 2 leaves [B, C, D] and then gives [B, C, A, D].
  auto owned = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
}

void Transform::setAsLastSibling() {
  SceneObject& me = sceneObject();
  const auto n = me.parent_ ? me.parent_->children_.size() : me.scene_->roots_.size();
  setSiblingIndex(static_cast<int>(n) - 1);
}

// Takes the first live child with a matching name at each level and never backs up to try a later
// one of the same name. An empty path returns this transform, and empty parts are skipped, so
// "/a//b" means the same as "a/b".
Transform* Transform::find(std::string_view path) const {
  const SceneObject* at = &sceneObject();
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const SceneObject* next = nullptr;
    for (const auto& c : at->children_) {
      if (!c->destroyed() && c->name() == part) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return &at->transform();
}

void Transform::copyLocalFrom(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
}

bool Transform::setParent(Transform* newParent, bool worldPositionStays) {
  SceneObject& me = sceneObject();
  if (me.destroyed() || me.dying_) return false;
  SceneObject* np = newParent ? &newParent->sceneObject() : nullptr;
  // Already in place counts as success: sibling order stays as it is and no hook runs.
  if (np == me.parent_) return true;
  // Adopting an ancestor would close a loop in the parent chain, and the walks in root() and
  // localToWorldMatrix() would not end.
  if (np && (np == &me || newParent->isChildOf(*this))) {
    Log::error(fmt::format("Cannot make \"{}\" a child of itself or of its own descendant", me.name()), &me);
    return false;
  }
  if (np && (np->destroyed() || np->dying_)) return false;

  // World values are read before the move, since they come from the old parent chain.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  // Holds the object between the two lists; without it, erasing the list entry would destroy the
  // object being moved.
  std::unique_ptr<SceneObject> owned;
  if (me.parent_) {
    auto& sib = me.parent_->children_;
    for (auto it = sib.begin(); it != sib.end(); ++it) {
      if (it->get() == &me) {
        owned = std::move(*it);
        sib.erase(it);
        break;
      }
    }
  } else {
    owned = me.scene_->takeRoot(me);
  }
  if (!owned) return false;
  if (np) {
    np->children_.push_back(std::move(owned));
    me.parent_ = np;
    // The object's whole subtree changes scene with it.
    if (np->scene_ != me.scene_) me.setSceneRecursive(np->scene_);
  } else {
    me.parent_ = nullptr;
    me.scene_->insertRoot(std::move(owned), me.scene_->rootCount());
  }

  // Without this step the local values stay untouched, so the object shifts with its new parent's
  // placement.
  if (worldPositionStays) {
    if (Transform* p = parent()) {
      localPosition_ = p->inverseTransformPoint(worldPos);
      localRotation_ = (Quaternion::inverse(p->rotation()) * worldRot).normalized();
      const Vector3 ps = p->lossyScale();
      // A zero parent scale cannot be divided out, so that axis gets 0. Otherwise world scale 6
      // under parent scale 2 gives local scale 3.
      auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
      localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }

  Engine& e = me.engine();
  // Keeps objects destroyed by a hook in memory until this function is done with them.
  DispatchScope scope(e);
  // The components are gathered as handles before any hook runs, because a hook may change the
  // tree or destroy components further down the list.
  std::vector<Handle<Component>> notify;
  me.forEachInTree([&](SceneObject& o) {
    for (auto& c : o.components_) notify.emplace_back(c.get());
  });
  for (auto& h : notify)
    if (Component* c = h.get())
      e.invokeHook(*c, "onTransformParentChanged", [](Component& x) { x.onTransformParentChanged(); });
  // Runs after the hooks, any of which may have destroyed this object.
  if (!me.destroyed()) me.refreshActivation();
  return true;
}

}  // namespace engine
