#pragma once

// ProjectileBase<T>: a projectile that hurts what it touches. Every entry into its hit area of a collider
// tagged "Targetable" that carries a T (on its object or below) is a hit, unless it comes within `cooldown`
// of the previous hit; subclasses say what a hit does to the T.

#include <cstdint>
#include <limits>

#include "Assets/Code/Weapons/TriggerAreaReporter.hpp"
#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Assets::Code::Weapons {

inline constexpr const char* kTargetableTag = "Targetable";

template <class T>
class ProjectileBase : public engine::Component {
 public:
  engine::Handle<TriggerAreaReporter> hitTriggerEnter;
  std::uint32_t damage = 0;
  modules::code_events::Events::CodeEvents onEnemyHit;
  modules::code_events::Events::CodeEventsSceneObject onEnemyHitSceneObject;
  com::quillbeam::WrenLib::Data::StageOptionDuration cooldown;

  float prevHit = -std::numeric_limits<float>::max();

  void start() override {
    if (auto* r = hitTriggerEnter.get()) {
      token_ = r->enter.add([this](engine::Collider2D& c) { onEntry(c); });
      subscribed_ = hitTriggerEnter;
    }
  }
  void onDestroy() override {
    if (auto* r = subscribed_.get()) r->enter.remove(token_);
  }

  void fields(engine::FieldVisitor& v) override {
    v.field("hitTriggerEnter", hitTriggerEnter);
    v.field("damage", damage);
    v.field("onEnemyHit", onEnemyHit);
    v.field("onEnemyHitSceneObject", onEnemyHitSceneObject);
    v.field("cooldown", cooldown);
  }

 protected:
  virtual void hit(T& target) = 0;

 private:
  void onEntry(engine::Collider2D& c) {
    if (!c.sceneObject().compareTag(kTargetableTag)) return;
    T* t = c.sceneObject().template getComponentInChildren<T>();
    if (!t) return;
    const float now = engine().time().time();
    const auto cd = cooldown.value();
    if (cd.isSome() && now < prevHit + cd.get().seconds()) return;
    prevHit = now;
    hit(*t);
    modules::code_events::Events::CodeEventExts::invoke(onEnemyHit);
    modules::code_events::Events::CodeEventExts::invoke(onEnemyHitSceneObject, c.sceneObject());
  }

  engine::Handle<TriggerAreaReporter> subscribed_;
  std::uint64_t token_ = 0;
};

}  // namespace Assets::Code::Weapons
