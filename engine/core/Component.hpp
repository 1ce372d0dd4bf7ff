#pragma once
// Behaviour attached to a scene object.
//
// Subclasses override the hooks they need; the engine calls a per-frame hook (fixedUpdate, update,
// lateUpdate) only on types that override it, so idle components cost nothing per frame. Override hooks as
// public members.
//   awake        once, when the component first is active in the hierarchy (even when disabled)
//   onEnable     each time it becomes enabled and active in the hierarchy
//   start        once, at the start of the first frame in which it is enabled and active, before any
//                fixedUpdate or update of it
//   fixedUpdate  each physics step;  update  each frame;  lateUpdate  each frame after update and routines
//   onDisable    each time it stops being enabled and active (also before onDestroy)
//   onDestroy    when it is destroyed, if awake ran
// An exception escaping a hook is logged with the object's name and the frame goes on.
//
// A component's scene object is set when it is added (not yet in its constructor): do set-up in awake.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

namespace engine {

class Collision2D;  // defined by the physics module
class Collider2D;
class FieldVisitor;  // defined by the data module
class SceneObject;
class Transform;
class Engine;

// Which per-frame hooks a type overrides (bit set).
enum HookBits : unsigned {
  kHookFixedUpdate = 1u << 0,
  kHookUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookAll = kHookFixedUpdate | kHookUpdate | kHookLateUpdate,
};

class Component : public Object {
 public:
  Component();
  ~Component() override;

  SceneObject& sceneObject() const { return *sceneObject_; }
  Transform& transform() const;
  Engine& engine() const;
  // A component's name is its scene object's.
  const std::string& name() const override;
  void setName(std::string name) override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Destroys this component (not its scene object) at the end of the frame.
  void destroy();
  // Destroys it now.
  void destroyImmediate();
  bool pendingDestroy() const { return pendingDestroy_; }

  // Shorthand for sceneObject().getComponent<T>().
  template <class T>
  T* getComponent() const;

  // Lifecycle hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // Application notices, sent to every active and enabled component.
  virtual void onApplicationPause(bool paused) { (void)paused; }
  virtual void onApplicationQuit() {}
  // The scene object (or one of its ancestors) got a new parent.
  virtual void onTransformParentChanged() {}
  // Sent by the UI layout when a rect transform's size changes.
  virtual void onRectTransformDimensionsChange() {}
  // Sent by the renderer to components of a camera's object after that camera has rendered.
  virtual void onPostRender() {}
  // Physics notices, delivered after each physics step.
  virtual void onCollisionEnter2D(const Collision2D& collision) { (void)collision; }
  virtual void onCollisionStay2D(const Collision2D& collision) { (void)collision; }
  virtual void onCollisionExit2D(const Collision2D& collision) { (void)collision; }
  virtual void onTriggerEnter2D(Collider2D& other) { (void)other; }
  virtual void onTriggerStay2D(Collider2D& other) { (void)other; }
  virtual void onTriggerExit2D(Collider2D& other) { (void)other; }

  // The editor fields of the type, listed once: v.field("mass", mass); ...
  virtual void fields(FieldVisitor& visitor) { (void)visitor; }

  // Starts a routine on this component; its first step runs before this returns. On an object that is not
  // active in the hierarchy the routine is not started (logged) and comes back stopped.
  std::shared_ptr<Routine> startRoutine(std::shared_ptr<StepSequence> body);
  std::shared_ptr<Routine> startRoutine(Steps body);
  void stopRoutine(const std::shared_ptr<Routine>& routine);
  void stopAllRoutines();

  // Components come from per-size pools, so that those of one type lie side by side in memory and the
  // per-frame hook walks read them in order.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
    (void)size;  // the unsized global forms: clang offers the sized ones only with -fsized-deallocation
    ::operator delete(p, align);
  }

  // Internal state, for the engine.
  unsigned hookBits() const { return hookBits_; }
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  // Enabled, active in the hierarchy, started and alive: the per-frame hooks run.
  bool isRunnable() const { return runnable_; }

 private:
  friend class SceneObject;
  friend class Engine;
  friend class Transform;

  // Recomputes whether the per-frame hooks run.
  void refreshRunnable();

  SceneObject* sceneObject_ = nullptr;
  unsigned hookBits_ = kHookAll;
  int routineCount_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableNotified_ = false;  // onEnable delivered without a matching onDisable
  bool started_ = false;
  bool startQueued_ = false;
  bool pendingDestroy_ = false;
  bool dying_ = false;     // inside its destroy sequence
  bool runnable_ = false;  // enabled, active in hierarchy, started and alive: per-frame hooks run
};

}  // namespace engine

namespace engine {

namespace detail {
// True unless T plainly inherits Component's empty hook (an ambiguous or inaccessible name counts as
// overridden).
#define ENGINE_DETAIL_OVERRIDES(hook)                                    \
  template <class T>                                                     \
  consteval bool overrides_##hook() {                                    \
    if constexpr (requires { &T::hook; }) {                              \
      return !std::is_same_v<decltype(&T::hook), void (Component::*)()>; \
    } else {                                                             \
      return true;                                                       \
    }                                                                    \
  }
ENGINE_DETAIL_OVERRIDES(fixedUpdate)
ENGINE_DETAIL_OVERRIDES(update)
ENGINE_DETAIL_OVERRIDES(lateUpdate)
#undef ENGINE_DETAIL_OVERRIDES
}  // namespace detail

// dynamic_cast<T*>(c), remembered by c's dynamic type: for one dynamic type the cast always gives the same
// offset, or nothing. dynamic_cast itself walks the type's bases comparing their names on every call, and
// the canvas walk asks each object for several kinds of component every frame.
template <class T>
T* componentCast(Component* c) {
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool is = false;
  };
  thread_local std::array<Entry, 64> cache{};
  const std::type_info& type = typeid(*c);
  Entry& e = cache[(reinterpret_cast<std::uintptr_t>(&type) >> 3) % cache.size()];
  if (e.type != &type) {
    T* t = dynamic_cast<T*>(c);
    e.type = &type;
    e.is = t != nullptr;
    e.offset = t != nullptr ? static_cast<const char*>(static_cast<const void*>(t)) -
                                  static_cast<const char*>(static_cast<const void*>(c))
                            : 0;
  }
  if (!e.is) return nullptr;
  return static_cast<T*>(static_cast<void*>(reinterpret_cast<char*>(c) + e.offset));
}

// The per-frame hooks that T overrides.
template <class T>
consteval unsigned hookBitsOf() {
  return (detail::overrides_fixedUpdate<T>() ? kHookFixedUpdate : 0u) |
         (detail::overrides_update<T>() ? kHookUpdate : 0u) |
         (detail::overrides_lateUpdate<T>() ? kHookLateUpdate : 0u);
}

}  // namespace engine
