#pragma once
// The physics notices of one object as streams, for code that watches contacts without being a component
// itself. They push whether or not the component is enabled.
//   Collision2DObs: collisions that begin, and that begin or last (one per contact pair per physics step);
//     each stream is made on first access, and notices before that go nowhere.
//   TriggerEnter2D, TriggerExit2D, TriggerStay2D: colliders entering, leaving or staying in the trigger.
//   Trigger2DStay: whether an accepted collider stayed in the trigger during the last physics step.
// A pushed Collision2D is valid only while the notice is delivered; keep handles to what must outlive it.

#include <functional>
#include <memory>

#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"

namespace Assets::Code::LevelScripts {

template <class A>
using SubjectPtr = std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<A>>;
using ColliderStream = SubjectPtr<engine::Handle<engine::Collider2D>>;

class Collision2DObs final : public engine::Component {
 public:
  const SubjectPtr<engine::Collision2D>& collisionEnter();
  const SubjectPtr<engine::Collision2D>& collisionEnterStay();

  void onCollisionEnter2D(const engine::Collision2D& c) override;
  void onCollisionStay2D(const engine::Collision2D& c) override;

 private:
  SubjectPtr<engine::Collision2D> enter_, enterStay_;
};

class TriggerEnter2D final : public engine::Component {
 public:
  const ColliderStream triggerEnter =
      com::quillbeam::WrenLib::Reactive::Subject<engine::Handle<engine::Collider2D>>::a();
  void onTriggerEnter2D(engine::Collider2D& other) override {
    triggerEnter->push(engine::Handle<engine::Collider2D>(&other));
  }
};

class TriggerExit2D final : public engine::Component {
 public:
  const ColliderStream triggerExit =
      com::quillbeam::WrenLib::Reactive::Subject<engine::Handle<engine::Collider2D>>::a();
  void onTriggerExit2D(engine::Collider2D& other) override {
    triggerExit->push(engine::Handle<engine::Collider2D>(&other));
  }
};

class TriggerStay2D final : public engine::Component {
 public:
  const ColliderStream triggerStay =
      com::quillbeam::WrenLib::Reactive::Subject<engine::Handle<engine::Collider2D>>::a();
  void onTriggerStay2D(engine::Collider2D& other) override {
    triggerStay->push(engine::Handle<engine::Collider2D>(&other));
  }
};

class Trigger2DStay final : public engine::Component {
 public:
  using Filter = std::function<bool(engine::Collider2D&)>;

  // True when at least one accepted collider stayed in the trigger during the last physics step.
  bool triggerActive() const { return triggerActive_; }
  // No filter accepts every collider.
  Trigger2DStay& withFilter(Filter f) {
    filter_ = std::move(f);
    return *this;
  }

  void onTriggerStay2D(engine::Collider2D& other) override {
    if (!filter_ || filter_(other)) ++triggerCount_;
  }
  // The step's hooks run before its contact notices, so this reads what the previous step counted.
  void fixedUpdate() override {
    triggerActive_ = triggerCount_ > 0;
    triggerCount_ = 0;
  }

 private:
  int triggerCount_ = 0;
  bool triggerActive_ = false;
  Filter filter_;
};

}  // namespace Assets::Code::LevelScripts
