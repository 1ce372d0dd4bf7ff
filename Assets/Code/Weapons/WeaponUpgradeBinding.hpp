#pragma once

// WeaponUpgradeBinding: the root of every weapon upgrade template, the weapon as a car carries it. Its
// events run when it becomes (or stops being) the chosen weapon in a level and when a menu shows it; its
// scalers are the parts scaled between 0 and 1 to show or hide it.

#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::Weapons {

class WeaponUpgradeBinding final : public engine::Component {
 public:
  modules::code_events::Events::CodeEvents onActivate, onDeactivate, onActivateUI;
  std::vector<engine::Handle<engine::Transform>> scalers;

  // Every scaler at `scale` on all axes.
  void setScale(float scale) {
    for (const auto& s : scalers)
      if (auto* t = s.get()) t->setLocalScale({scale, scale, scale});
  }
  void Dispose() { sceneObject().destroy(); }

  void fields(engine::FieldVisitor& v) override {
    v.field("onActivate", onActivate);
    v.field("onDeactivate", onDeactivate);
    v.field("onActivateUI", onActivateUI);
    v.field("scalers", scalers);
  }
};

}  // namespace Assets::Code::Weapons
