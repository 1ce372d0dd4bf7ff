// SceneObjectPool<T>: scene objects (or components on them, or any values tied to a scene object) kept
// for reuse instead of being created and destroyed.
//
// A released item is deactivated and, when the pool has a root object, moved under it (keeping its local
// placement); a borrowed item is reset to the local origin with the identity rotation and activated. The
// pool keeps no record of loans: callers release each borrowed item once. Main thread only.
//
// Items are held by engine handles (Handle<SceneObject>, Handle<SomeComponent>) or by values that lead to
// a scene object through `toSceneObject`, so a free item destroyed by someone else is caught instead of
// followed: the pool then fails with std::runtime_error naming the pool.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Functional/UnpooledDisposable.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

namespace com::quillbeam::WrenLib::Pools {

template <class T>
class SceneObjectPool : public std::enable_shared_from_this<SceneObjectPool<T>> {
 public:
  // The pool's settings; made with withReparenting or noReparenting.
  struct Init {
    std::string name;
    Fn<T> create;
    Functional::Option<Act<T>> wakeUp;
    Functional::Option<Act<T>> sleep;
    bool dontDestroyOnLoad = true;
    // Present: the pool makes a root object under this transform (an empty handle: at the top level).
    Functional::Option<engine::Handle<engine::Transform>> parent;

    // Settings with a root object, under `parent` or (when none is given) at the top level of the scene.
    static Init withReparenting(std::string name, Fn<T> create, Act<T> wakeUp = {}, Act<T> sleep = {},
                                bool dontDestroyOnLoad = true, engine::Transform* parent = nullptr) {
      return Init(
          std::move(name), std::move(create), std::move(wakeUp), std::move(sleep), dontDestroyOnLoad,
          Functional::Option<engine::Handle<engine::Transform>>(engine::Handle<engine::Transform>(parent)));
    }
    // Settings without a root object: released items stay where they are in the hierarchy.
    static Init noReparenting(std::string name, Fn<T> create, Act<T> wakeUp = {}, Act<T> sleep = {},
                              bool dontDestroyOnLoad = true) {
      return Init(std::move(name), std::move(create), std::move(wakeUp), std::move(sleep), dontDestroyOnLoad,
                  {});
    }

   private:
    Init(std::string name_, Fn<T> create_, Act<T> wakeUp_, Act<T> sleep_, bool dontDestroyOnLoad_,
         Functional::Option<engine::Handle<engine::Transform>> parent_)
        : name(std::move(name_)),
          create(std::move(create_)),
          wakeUp(wakeUp_ ? Functional::Option<Act<T>>(std::move(wakeUp_)) : Functional::Option<Act<T>>()),
          sleep(sleep_ ? Functional::Option<Act<T>>(std::move(sleep_)) : Functional::Option<Act<T>>()),
          dontDestroyOnLoad(dontDestroyOnLoad_),
          parent(std::move(parent_)) {}
  };

  // From an item to its scene object; nullptr when the object is gone.
  using ToSceneObject = Fn<const T&, engine::SceneObject*>;

  // A pool of items of any type.
  static std::shared_ptr<SceneObjectPool> a(Init init, ToSceneObject toSceneObject) {
    return std::shared_ptr<SceneObjectPool>(new SceneObjectPool(std::move(init), std::move(toSceneObject)));
  }
  // A pool of scene objects (T = Handle<SceneObject>) or of components (T = Handle<C>).
  static std::shared_ptr<SceneObjectPool> a(Init init) {
    if constexpr (std::is_same_v<T, engine::Handle<engine::SceneObject>>) {
      return a(std::move(init), [](const T& o) { return o.get(); });
    } else {
      static_assert(IsComponentHandle<T>::value, "give a toSceneObject function for items of this type");
      std::string name = init.name;
      return a(std::move(init), [name](const T& c) -> engine::SceneObject* {
        auto* component = c.get();
        if (component == nullptr) {
          Logger::ILogExts::error(*Logger::Log::d(),
                                  fmt::format("Component {0} is destroyed in {1} '{2}'!",
                                              Functional::typeFullName<typename IsComponentHandle<T>::type>(),
                                              "SceneObjectPool", name));
          return nullptr;
        }
        return &component->sceneObject();
      });
    }
  }

  SceneObjectPool(const SceneObjectPool&) = delete;
  SceneObjectPool& operator=(const SceneObjectPool&) = delete;

  const std::string& name() const { return name_; }
  // The transform free items wait under, when the pool has one.
  const Functional::Option<engine::Handle<engine::Transform>>& rootOpt() const { return rootOpt_; }
  // How many free items the pool holds.
  std::size_t freeCount() const { return values_.size(); }

  // A free item (the last released), or a new one; at the local origin, identity rotation, active.
  T borrow() {
    T item = values_.empty() ? create_() : popTop();
    engine::SceneObject& o = sceneObjectOf(item);
    o.transform().setLocalPosition(engine::Vector3::zero());
    o.transform().setLocalRotation(engine::Quaternion::identity());
    if (dontDestroyOnLoad_ && o.parent() == nullptr) o.surviveSceneLoads();
    o.setActive(true);
    if (wakeUp_.isSome()) wakeUp_.get()(item);
    return item;
  }

  // Returns the item: sleep, move under the root (keeping its local placement), deactivate, keep.
  void release(T item) {
    if (sleep_.isSome()) sleep_.get()(item);
    engine::SceneObject& o = sceneObjectOf(item);
    if (rootOpt_.isSome()) {
      if (engine::Transform* root = rootOpt_.get().get()) o.transform().setParent(root, false);
    }
    o.setActive(false);
    values_.push_back(std::move(item));
  }

  // borrow, with a disposable whose disposal releases the item (once, however often it is disposed).
  std::shared_ptr<Functional::IValueDisposable<T>> BorrowDisposable() {
    return std::make_shared<Loan>(this->weak_from_this(), borrow());
  }

  // Ends the pool: disposeFn on every free item from the last released to the first, then the root object
  // (and the free items under it) is destroyed and the stack emptied. Items out on loan are not touched.
  void dispose(const Act<T>& disposeFn) {
    for (auto it = values_.rbegin(); it != values_.rend(); ++it) disposeFn(*it);
    if (rootOpt_.isSome()) {
      if (engine::Transform* root = rootOpt_.get().get()) root->sceneObject().destroy();
    }
    values_.clear();
  }

 private:
  template <class X>
  struct IsComponentHandle : std::false_type {};
  template <class C>
  struct IsComponentHandle<engine::Handle<C>> : std::bool_constant<std::is_base_of_v<engine::Component, C>> {
    using type = C;
  };

  class Loan final : public Functional::IValueDisposable<T> {
   public:
    Loan(std::weak_ptr<SceneObjectPool> pool, T value) : pool_(std::move(pool)), value_(std::move(value)) {}
    const T& value() const override { return value_; }
    void Dispose() override {
      if (released_) return;
      released_ = true;
      if (auto pool = pool_.lock()) pool->release(value_);
    }

   private:
    std::weak_ptr<SceneObjectPool> pool_;
    T value_;
    bool released_ = false;
  };

  SceneObjectPool(Init init, ToSceneObject toSceneObject)
      : name_(std::move(init.name)),
        create_(std::move(init.create)),
        wakeUp_(std::move(init.wakeUp)),
        sleep_(std::move(init.sleep)),
        dontDestroyOnLoad_(init.dontDestroyOnLoad),
        toSceneObject_(std::move(toSceneObject)) {
    if (init.parent.isSome()) makeRoot(init.parent.get().get());
  }

  void makeRoot(engine::Transform* parent) {
    engine::Engine* engine = engine::Engine::current();
    if (engine == nullptr) throw std::logic_error("SceneObjectPool '" + name_ + "' needs a running engine");
    engine::SceneObject& root = engine->createObject(fmt::format("{0}: {1}", "SceneObjectPool", name_));
    if (parent != nullptr) root.transform().setParent(parent, true);
    // Only a top-level object can survive scene loads by itself.
    if (dontDestroyOnLoad_ && root.parent() == nullptr) root.surviveSceneLoads();
    rootOpt_ = Functional::Option<engine::Handle<engine::Transform>>(
        engine::Handle<engine::Transform>(root.transform()));
  }

  T popTop() {
    T item = std::move(values_.back());
    values_.pop_back();
    return item;
  }

  engine::SceneObject& sceneObjectOf(const T& item) const {
    engine::SceneObject* o = toSceneObject_(item);
    if (o == nullptr || !o->alive())
      throw std::runtime_error(fmt::format("An item of SceneObjectPool '{0}' has been destroyed", name_));
    return *o;
  }

  std::vector<T> values_;
  Functional::Option<engine::Handle<engine::Transform>> rootOpt_;
  std::string name_;
  Fn<T> create_;
  Functional::Option<Act<T>> wakeUp_;
  Functional::Option<Act<T>> sleep_;
  bool dontDestroyOnLoad_;
  ToSceneObject toSceneObject_;
};

}  // namespace com::quillbeam::WrenLib::Pools
