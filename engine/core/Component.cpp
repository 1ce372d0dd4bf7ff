/*
 * Allocates components from size-binned pools and carries them through enabling, disabling,
 * destruction and routines. `setEnabled` and `destroyImmediate` call hooks through the engine
 * inside a DispatchScope; a hook may change or destroy the component, so the guarding flags are
 * set before it runs. `destroy` only marks and queues, while `destroyImmediate` runs the whole
 * sequence. The engine is reached through the scene object, so methods that may run on an
 * unattached component test that pointer first.
 */
#include "engine/core/Component.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/detail/EngineInternal.hpp"
#include "engine/log/Log.hpp"

#include <array>
#include <mutex>
#include <vector>

namespace engine {

namespace {
// Blocks of one size class carved from slabs in order and reused newest-freed first. Sanitizer builds
// use the global heap, which checks every block on its own.
class ComponentPool {
 public:
  static constexpr std::size_t kGrain = 16;
  static constexpr std::size_t kLargest = 1024;  // larger components use the global heap
  static constexpr std::size_t kSlabBytes = 64 * 1024;

  void* allocate(std::size_t size) {
    const std::size_t bin = binOf(size);
    std::lock_guard lock(mutex_);
    Bin& b = bins_[bin];
    if (b.free) {
      FreeBlock* f = b.free;
      b.free = f->next;
      return f;
    }
    const std::size_t blockBytes = (bin + 1) * kGrain;
    // The null test covers a bin's first use. A bin of 48-byte blocks gets 1365 of them from a 64
    // KiB slab, leaving 16 bytes.
    if (b.next == nullptr || static_cast<std::size_t>(b.end - b.next) < blockBytes) {
      // The slab's rest (less than one block) is left unused.
      b.next = static_cast<char*>(::operator new(kSlabBytes));
      b.end = b.next + kSlabBytes;
      slabs_.push_back(b.next);
    }
    void* p = b.next;
    b.next += blockBytes;
    return p;
  }

  // `size` must be the one given to allocate, since it alone selects the bin the block returns to.
  void deallocate(void* p, std::size_t size) noexcept {
    std::lock_guard lock(mutex_);
    Bin& b = bins_[binOf(size)];
    auto* f = static_cast<FreeBlock*>(p);
    f->next = b.free;
    b.free = f;
  }

  // Rounds up to whole grains and counts from 0: 40 bytes gives (40 + 15) / 16 - 1 = 2, the bin of
  // 48-byte blocks. A size of 0 would wrap around, so callers keep it out.
  static std::size_t binOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

 private:
  // The link lies inside the freed block itself, so the smallest block must have room for a
  // pointer.
  struct FreeBlock {
    FreeBlock* next;
  };
  struct Bin {
    FreeBlock* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
  };
  std::mutex mutex_;
  std::array<Bin, kLargest / kGrain> bins_{};
  std::vector<char*> slabs_;  // kept for the life of the process
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

ComponentPool& componentPool() {
  // Never destroyed: components of static objects may be freed after static destruction began.
  static ComponentPool* pool = new ComponentPool;
  return *pool;
}
}  // namespace

void* Component::operator new(std::size_t size) {
  if (!kPooled || size == 0 || size > ComponentPool::kLargest) return ::operator new(size);
  return componentPool().allocate(size);
}

void Component::operator delete(void* p, std::size_t size) noexcept {
  if (p == nullptr) return;
  // Must mirror the test in operator new, or a block would go back to the wrong allocator.
  if (!kPooled || size == 0 || size > ComponentPool::kLargest) {
    ::operator delete(p);
    return;
  }
  componentPool().deallocate(p, size);
}

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
  return sceneObject_->transform();
}
Engine& Component::engine() const {
  return sceneObject_->engine();
}

const std::string& Component::name() const {
  if (sceneObject_) return sceneObject_->name();
  return Object::name();
}

void Component::setName(std::string name) {
  if (sceneObject_) {
    sceneObject_->setName(std::move(name));
  } else {
    Object::setName(std::move(name));
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed() && sceneObject_ && sceneObject_->activeInHierarchy();
}

void Component::refreshRunnable() {
  // Differs from isActiveAndEnabled by also requiring started_. The result is cached, so it has to
  // be recomputed whenever one of these inputs changes.
  runnable_ = enabled_ && started_ && !destroyed() && sceneObject_ && sceneObject_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed()) return;
  enabled_ = enabled;
  if (!sceneObject_) return;
  Engine& e = engine();
  DispatchScope scope(e);
  if (enabled) {
    // enableNotified_ keeps onEnable and onDisable paired; before awake has run, no hook is called
    // here.
    if (awoken_ && !enableNotified_ && !dying_ && sceneObject_->activeInHierarchy()) {
      enableNotified_ = true;
      e.invokeHook(*this, "onEnable", [](Component& c) { c.onEnable(); });
      // onEnable may have destroyed this component; then no start is queued.
      if (!destroyed()) e.internal().queueStart(*this);
    }
  } else if (enableNotified_) {
    enableNotified_ = false;
    e.invokeHook(*this, "onDisable", [](Component& c) { c.onDisable(); });
  }
  if (!destroyed()) refreshRunnable();
}

void Component::destroy() {
  if (destroyed() || pendingDestroy_ || !sceneObject_) return;
  if (dynamic_cast<Transform*>(this)) {
    Log::error("A transform cannot be destroyed without its object", this);
    return;
  }
  pendingDestroy_ = true;
  engine().internal().queueDestroy(*this);
}

void Component::destroyImmediate() {
  if (destroyed() || dying_ || !sceneObject_) return;
  // Allowed when the owner itself is dying, since its transform goes with it.
  if (dynamic_cast<Transform*>(this) && !sceneObject_->dying_) {
    Log::error("A transform cannot be destroyed without its object", this);
    return;
  }
  Engine& e = engine();
  SceneObject& owner = *sceneObject_;
  std::unique_ptr<Object> buried;
  {
    DispatchScope scope(e);
    // Set before any hook runs, so a nested destroyImmediate from a hook returns early.
    dying_ = true;
    if (enableNotified_) {
      enableNotified_ = false;
      e.invokeHook(*this, "onDisable", [](Component& c) { c.onDisable(); });
    }
    if (awoken_) e.invokeHook(*this, "onDestroy", [](Component& c) { c.onDestroy(); });
    if (routineCount_ > 0) e.internal().stopRoutinesOf(*this);
    runnable_ = false;
    markDestroyed();
    // The owner may be dying too; then it frees its components itself.
    if (!owner.dying_) {
      auto& cs = owner.components_;
      for (auto it = cs.begin(); it != cs.end(); ++it) {
        if (it->get() == this) {
          // Ownership moves out before the erase, so erasing the entry does not delete the
          // component while this method still runs on it; the graveyard then takes it over.
          buried = std::move(*it);
          cs.erase(it);
          break;
        }
      }
    }
    if (buried) e.internal().graveyard.push_back(std::move(buried));
  }
}

std::shared_ptr<Routine> Component::startRoutine(std::shared_ptr<StepSequence> body) {
  if (!sceneObject_) {
    Log::error("A routine needs a component that is attached to an object", this);
    // The caller gets a routine that is already stopped instead of a null pointer.
    auto r = std::make_shared<Routine>(Routine::Key{});
    r->state_ = Routine::State::Stopped;
    return r;
  }
  return engine().internal().startRoutine(*this, std::move(body));
}

std::shared_ptr<Routine> Component::startRoutine(Steps body) {
  return startRoutine(std::shared_ptr<StepSequence>(std::make_shared<Steps>(std::move(body))));
}

void Component::stopRoutine(const std::shared_ptr<Routine>& routine) {
  // A routine hosted by another component is left alone.
  if (routine && routine->host() == this) routine->stop();
}

void Component::stopAllRoutines() {
  if (routineCount_ > 0 && sceneObject_) engine().internal().stopRoutinesOf(*this);
}

}  // namespace engine
