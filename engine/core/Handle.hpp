#pragma once
// Non-owning reference to an engine object that knows when its target has been destroyed.
//
// Store handles, never raw pointers: a raw pointer obtained from a handle must not outlive the call that got
// it.

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"

namespace engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}               // NOLINT: reads like a null reference at call sites
  Handle(T& target) { assign(&target); }  // NOLINT
  Handle(T* target) { assign(target); }   // NOLINT
  // From a handle of a derived type.
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& other) {  // NOLINT
    assign(other.get());
  }

  // The target, or nullptr once it has been destroyed (or for an empty handle).
  T* get() const {
    Object* o = ObjectRegistry::instance().lookup(slot_, generation_);
    if (!o) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(o);
    } else {
      return dynamic_cast<T*>(o);
    }
  }
  bool alive() const { return get() != nullptr; }
  explicit operator bool() const { return alive(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  // True when the handle was made from an object (alive or not).
  bool empty() const { return generation_ == 0; }
  void reset() { slot_ = generation_ = 0; }

  // Identity: same slot and generation. A dead handle stays equal to the other handles of its target.
  bool operator==(const Handle& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
  bool operator==(std::nullptr_t) const { return !alive(); }
  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }

 private:
  void assign(T* target) {
    if (!target) return;
    const Object* o;
    if constexpr (std::is_base_of_v<Object, T>) {
      o = target;
    } else {
      o = dynamic_cast<const Object*>(target);
    }
    if (!o || o->destroyed()) return;
    slot_ = o->registrySlot();
    generation_ = o->registryGeneration();
  }
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// True for a null pointer or a handle whose target is gone.
template <class T>
bool isDead(const Handle<T>& h) {
  return !h.alive();
}

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
  std::size_t operator()(const engine::Handle<T>& h) const noexcept {
    return std::hash<std::uint64_t>{}((std::uint64_t{h.slot()} << 32) | h.generation());
  }
};
