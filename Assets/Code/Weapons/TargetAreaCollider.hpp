#pragma once

// TargetAreaCollider<T>: the T components of the objects, carrying `tag`, whose colliders are inside the
// triggers of an area body, in the order they came in. A homing shot asks it for the closest one. The
// subscriptions end with this object.

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Code/Weapons/TriggerAreaReporter.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Assets::Code::Weapons {

template <class T>
class TargetAreaCollider {
 public:
  TargetAreaCollider(engine::SceneObject& area, std::string tag_) : tag(std::move(tag_)) {
    auto& r = TriggerAreaReporter::ensure(area);
    reporter_ = engine::Handle<TriggerAreaReporter>(r);
    enterToken_ = r.enter.add([this](engine::Collider2D& c) { onEnter(c); });
    exitToken_ = r.exit.add([this](engine::Collider2D& c) { onExit(c); });
  }
  TargetAreaCollider(const TargetAreaCollider&) = delete;
  TargetAreaCollider& operator=(const TargetAreaCollider&) = delete;
  ~TargetAreaCollider() {
    if (auto* r = reporter_.get()) {
      r->enter.remove(enterToken_);
      r->exit.remove(exitToken_);
    }
  }

  const std::string tag;
  std::vector<std::pair<engine::Handle<engine::Collider2D>, engine::Handle<T>>> targets;

  // Drops targets that are gone, inactive or disabled.
  void removeInvalidTargets() {
    std::erase_if(targets, [](const auto& p) {
      T* t = p.second.get();
      return t == nullptr || !t->isActiveAndEnabled();
    });
  }

  // The target nearest to `point` (by its collider's position); of equal distances the earliest entered.
  T* closestTarget(engine::Vector3 point) {
    removeInvalidTargets();
    if (targets.empty()) return nullptr;
    T* best = targets.front().second.get();
    float bestDist = std::numeric_limits<float>::max();
    for (const auto& [collider, t] : targets) {
      // A destroyed collider whose target lives on cannot be measured; it is not a candidate.
      auto* c = collider.get();
      if (!c) continue;
      const float d = (c->sceneObject().transform().position() - point).sqrMagnitude();
      if (d < bestDist) {
        bestDist = d;
        best = t.get();
      }
    }
    return best;
  }

 private:
  void onEnter(engine::Collider2D& c) {
    if (!c.sceneObject().compareTag(tag)) return;
    if (T* t = c.sceneObject().template getComponent<T>())
      targets.emplace_back(engine::Handle<engine::Collider2D>(c), engine::Handle<T>(*t));
  }
  void onExit(engine::Collider2D& c) {
    if (!c.sceneObject().compareTag(tag)) return;
    std::erase_if(targets, [&c](const auto& p) { return p.first.get() == &c; });
  }

  engine::Handle<TriggerAreaReporter> reporter_;
  std::uint64_t enterToken_ = 0, exitToken_ = 0;
};

}  // namespace Assets::Code::Weapons
