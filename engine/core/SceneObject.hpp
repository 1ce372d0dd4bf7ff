#pragma once
// A node of a scene: name, active flag, layer, tag, a Transform (its first component), more components and
// ordered children. A scene owns its root objects; an object owns its children and components.
//
// Created through Scene::createObject, SceneObject::createChild or Engine::createObject; never constructed
// directly. Destroyed with destroy() (at the end of the frame) or destroyImmediate(); children go with it.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class Scene;
class Engine;
struct ComponentType;

class SceneObject final : public Object {
 public:
  ~SceneObject() override;

  Scene& scene() const { return *scene_; }
  Engine& engine() const;

  bool activeSelf() const { return activeSelf_; }
  // Active itself, all its ancestors active, and its scene loaded.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // 0 to 31; other values throw std::out_of_range.
  int layer() const { return layer_; }
  void setLayer(int layer);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  Transform& transform() const { return *transform_; }
  SceneObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  // Throws std::out_of_range past the end.
  SceneObject& child(std::size_t index) const;
  // A new child, last among the children, at local origin.
  SceneObject& createChild(std::string name);
  // "/Root/Child/Grandchild".
  std::string path() const;

  // Adds a new T. When the object is active in the hierarchy, awake and (if enabled) onEnable run before this
  // returns. A T derived from Transform replaces the object's transform, keeping its placement.
  template <class T, class... Args>
  requires std::is_base_of_v<Component, T> T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    if constexpr (std::is_base_of_v<Transform, T>) {
      replaceTransform(std::move(c));
    } else {
      attach(std::move(c), hookBitsOf<T>());
    }
    return ref;
  }
  // Adds a component made by a registered type's factory.
  Component& addComponent(const ComponentType& type);
  // Adds a component made elsewhere; `hooks` says which per-frame hooks it overrides (all, when unsure).
  Component& addComponent(std::unique_ptr<Component> component, unsigned hooks = kHookAll);

  // The first live component of type T (subclasses and interfaces count), or nullptr.
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = componentCast<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    collect<T>(out);
    return out;
  }
  // Depth first, this object first, children in order. Inactive objects are skipped unless asked for.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (std::size_t i = 0; i < children_.size(); ++i) {
      if (auto* t = children_[i]->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then up the parents.
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
      if (!includeInactive && !o->activeInHierarchy_) continue;
      if (auto* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const SceneObject* o = this; o; o = o->parent_) {
      if (includeInactive || o->activeInHierarchy_) o->collect<T>(out);
    }
    return out;
  }
  std::size_t componentCount() const { return components_.size(); }
  Component& componentAt(std::size_t index) const { return *components_.at(index); }

  // Moves this object's root to the scene that is never unloaded.
  void surviveSceneLoads();
  bool survivesSceneLoads() const;

  void destroy();
  void destroyImmediate();
  bool pendingDestroy() const { return pendingDestroy_; }

  // Visits this object and its descendants depth first, parents before children.
  template <class F>
  void forEachInTree(F&& f) {
    f(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInTree(f);
  }

  struct Key {
   private:
    friend class Scene;
    friend class SceneObject;
    Key() = default;
  };
  SceneObject(Key, Scene& scene, std::string name);

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  friend class Engine;
  friend class SceneManager;

  template <class T>
  void collect(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (c->destroyed()) continue;
      if (auto* t = componentCast<T>(c.get())) out.push_back(t);
    }
  }
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    collect<T>(out);
    for (const auto& ch : children_) ch->collectInChildren<T>(out, includeInactive);
  }

  void attach(std::unique_ptr<Component> c, unsigned hooks);
  void replaceTransform(std::unique_ptr<Transform> t);
  // Recomputes activeInHierarchy for this subtree and sends awake/onEnable/onDisable as needed.
  void refreshActivation();
  // Records the objects of this subtree whose activeInHierarchy changes (without sending hooks).
  void collectActivation(bool parentActive, std::vector<SceneObject*>& on, std::vector<SceneObject*>& off);
  bool parentChainActive() const;
  void setSceneRecursive(Scene* scene);

  Scene* scene_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  bool dying_ = false;  // inside its destroy sequence
};

template <class T>
T* Component::getComponent() const {
  return sceneObject_->getComponent<T>();
}

}  // namespace engine
