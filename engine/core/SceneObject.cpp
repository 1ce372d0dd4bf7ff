/*
 * Runs the lifecycle of a scene node: ownership of children and components, activation, moves
 * between scenes and destruction. Changes to the active state go through refreshActivation, which
 * updates the flags of the affected subtree before the engine dispatches hooks for it. Hooks are
 * user code that may call back into the same object, so state is set before a hook runs and read
 * again after it. Removed objects and components are handed to the engine rather than deleted on
 * the spot.
 */
#include "engine/core/SceneObject.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/core/detail/EngineInternal.hpp"
#include "engine/log/Log.hpp"

namespace engine {

// The transform goes in as components_[0], the slot replaceTransform later swaps. It gets no hooks
// and skips attach.
SceneObject::SceneObject(Key, Scene& scene, std::string name) : Object(std::move(name)), scene_(&scene) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->sceneObject_ = this;
  t->hookBits_ = 0;
  components_.push_back(std::move(t));
}

SceneObject::~SceneObject() = default;

Engine& SceneObject::engine() const {
  return scene_->engine();
}

void SceneObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("layer {} is outside 0..31", layer));
  layer_ = layer;
}

SceneObject& SceneObject::child(std::size_t index) const {
  if (index >= children_.size())
    throw std::out_of_range(
        fmt::format("child index {} of \"{}\" with {} children", index, name(), children_.size()));
  return *children_[index];
}

SceneObject& SceneObject::createChild(std::string name) {
  auto o = std::make_unique<SceneObject>(Key{}, *scene_, std::move(name));
  SceneObject& ref = *o;
  o->parent_ = this;
  children_.push_back(std::move(o));
  // Needs parent_ set and the child in the list: a new node starts inactive, and this turns it on,
  // hooks included, when the parent is active.
  ref.refreshActivation();
  return ref;
}

std::string SceneObject::path() const {
  std::string p = parent_ ? parent_->path() : std::string();
  return p + "/" + name();
}

// A root asks its scene instead of a parent, so a tree built in a scene that is not loaded stays
// inactive.
bool SceneObject::parentChainActive() const {
  return parent_ ? parent_->activeInHierarchy_ : scene_->isLoaded();
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active || destroyed()) return;
  activeSelf_ = active;
  refreshActivation();
}

void SceneObject::collectActivation(bool parentActive, std::vector<SceneObject*>& on,
                                    std::vector<SceneObject*>& off) {
  const bool now = activeSelf_ && parentActive && !dying_ && !destroyed();
  if (now == activeInHierarchy_) return;  // its subtree does not change either
  // Set before visiting the children and before any hook. With A active above B (activeSelf_
  // false), turning A off records A; B was already inactive, so its branch is skipped.
  activeInHierarchy_ = now;
  (now ? on : off).push_back(this);
  for (auto& c : children_) c->collectActivation(now, on, off);
}

void SceneObject::refreshActivation() {
  std::vector<SceneObject*> on, off;
  collectActivation(parentChainActive(), on, off);
  if (on.empty() && off.empty()) return;
  engine().internal().dispatchActivation(on, off);
}

Component& SceneObject::addComponent(const ComponentType& type) {
  return addComponent(type.create(), type.hooks);
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component, unsigned hooks) {
  if (!component) throw std::invalid_argument("addComponent: no component");
  Component& ref = *component;
  // A transform made by a factory must replace the present one, not become a second; `hooks` is
  // ignored for it.
  if (auto* t = dynamic_cast<Transform*>(component.get())) {
    component.release();
    replaceTransform(std::unique_ptr<Transform>(t));
  } else {
    attach(std::move(component), hooks);
  }
  return ref;
}

void SceneObject::attach(std::unique_ptr<Component> c, unsigned hooks) {
  if (destroyed()) throw std::logic_error(fmt::format("addComponent on destroyed object \"{}\"", name()));
  Engine& e = engine();
  Component& ref = *c;
  ref.sceneObject_ = this;
  ref.hookBits_ = hooks;
  components_.push_back(std::move(c));
  e.internal().registerComponent(ref);
  // On an inactive object awake is not sent here; it stays due until the object is activated.
  if (!activeInHierarchy_) return;
  DispatchScope scope(e);
  // Set before the hook, so destroying the component's object from inside awake still sends
  // onDestroy.
  ref.awoken_ = true;
  e.invokeHook(ref, "awake", [](Component& x) { x.awake(); });
  // awake may have destroyed or disabled the component, deactivated the object, or already caused
  // onEnable, so each is checked again.
  if (!ref.destroyed() && ref.enabled_ && !ref.enableNotified_ && activeInHierarchy_) {
    ref.enableNotified_ = true;
    e.invokeHook(ref, "onEnable", [](Component& x) { x.onEnable(); });
    if (!ref.destroyed()) e.internal().queueStart(ref);
  }
  if (!ref.destroyed()) ref.refreshRunnable();
}

void SceneObject::replaceTransform(std::unique_ptr<Transform> t) {
  if (destroyed()) throw std::logic_error(fmt::format("addComponent on destroyed object \"{}\"", name()));
  Transform* old = transform_;
  t->copyLocalFrom(*old);
  t->sceneObject_ = this;
  t->hookBits_ = 0;
  // Taking over the old flags keeps awake and onEnable from falling due a second time.
  t->awoken_ = old->awoken_;
  t->enableNotified_ = old->enableNotified_;
  t->started_ = true;
  transform_ = t.get();
  // Moved out first, because overwriting the slot would delete the old transform before its
  // handles are marked.
  std::unique_ptr<Component> oldOwned = std::move(components_[0]);
  components_[0] = std::move(t);
  static_cast<Component&>(*oldOwned).runnable_ = false;
  // The old transform dies quietly: it has no hooks and its handles must read as absent.
  oldOwned->dying_ = true;
  markDestroyedOf(*oldOwned);
  engine().internal().bury(std::move(oldOwned));
}

void SceneObject::surviveSceneLoads() {
  SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  SceneManager& sm = engine().scenes();
  Scene& target = sm.survivorsScene();
  if (root->scene_ == &target || root->destroyed()) return;
  auto owned = root->scene_->takeRoot(*root);
  if (!owned) return;
  target.insertRoot(std::move(owned), target.rootCount());
  // Must come before refreshActivation, which reads the loaded state through the root's scene_.
  root->setSceneRecursive(&target);
  root->refreshActivation();
}

bool SceneObject::survivesSceneLoads() const {
  return scene_ && scene_->engine().scenes().isSurvivorsScene(*scene_);
}

void SceneObject::setSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->setSceneRecursive(scene);
}

void SceneObject::destroy() {
  // A repeated call queues nothing; until the queue is handled the object keeps its active state.
  if (destroyed() || pendingDestroy_) return;
  pendingDestroy_ = true;
  engine().internal().queueDestroy(*this);
}

void SceneObject::destroyImmediate() {
  if (destroyed() || dying_) return;
  Engine& e = engine();
  std::unique_ptr<Object> buried;
  {
    DispatchScope scope(e);
    // 1. Leave the hierarchy: onDisable for what was enabled, routines stop.
    std::vector<SceneObject*> tree;
    forEachInTree([&](SceneObject& o) {
      if (!o.dying_) tree.push_back(&o);
    });
    std::vector<SceneObject*> off;
    for (SceneObject* o : tree) {
      // Marked across the tree before any hook runs: setActive(true) from a hook then cannot
      // reactivate a node, and a nested destroyImmediate returns at once.
      o->dying_ = true;
      if (o->activeInHierarchy_) {
        o->activeInHierarchy_ = false;
        off.push_back(o);
      }
    }
    e.internal().dispatchActivation({}, off);
    // 2. onDestroy for every component that woke up.
    for (SceneObject* o : tree) {
      // Iterates over a copy, since an onDestroy hook may add components and reallocate
      // components_.
      std::vector<Component*> cs;
      for (auto& c : o->components_) cs.push_back(c.get());
      for (Component* c : cs) {
        if (c->destroyed() || c->dying_) continue;
        c->dying_ = true;
        // A component whose object was never active got no awake, so it gets no onDestroy either.
        if (c->awoken_) e.invokeHook(*c, "onDestroy", [](Component& x) { x.onDestroy(); });
        if (c->routineCount_ > 0) e.internal().stopRoutinesOf(*c);
      }
    }
    // 3. Mark the whole tree as it is now (hooks may have added to it) dead.
    forEachInTree([&](SceneObject& o) {
      o.dying_ = true;
      o.activeInHierarchy_ = false;
      // Components added by the hooks above joined an inactive object, so they never woke and are
      // marked dead without onDestroy.
      for (auto& c : o.components_) {
        if (c->routineCount_ > 0) e.internal().stopRoutinesOf(*c);
        c->runnable_ = false;
        c->dying_ = true;
        markDestroyedOf(*c);
      }
      o.markDestroyed();
    });
    // 4. Detach from the parent or the scene; free when no dispatch can see it any more.
    if (parent_) {
      auto& sib = parent_->children_;
      for (auto it = sib.begin(); it != sib.end(); ++it) {
        if (it->get() == this) {
          // Ownership is taken before the erase; erasing the filled slot would delete this object
          // while its own method is still running.
          buried = std::move(*it);
          sib.erase(it);
          break;
        }
      }
    } else {
      buried = scene_->takeRoot(*this);
    }
    if (buried) e.internal().graveyard.push_back(std::move(buried));
  }
}

}  // namespace engine
