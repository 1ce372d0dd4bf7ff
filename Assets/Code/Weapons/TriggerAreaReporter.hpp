#pragma once

// TriggerAreaReporter: the entries and exits of other colliders in this object's triggers, as two
// multicast events. Added on demand to the objects that weapons watch (target areas, projectile hit areas).

#include "Assets/Vendor/WrenLib/Components/ui/ContactEnter2DForwarder.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Weapons {

class TriggerAreaReporter final : public engine::Component {
 public:
  com::quillbeam::WrenLib::Components::ui::MulticastEvent<engine::Collider2D&> enter, exit;

  void onTriggerEnter2D(engine::Collider2D& other) override {
    if (!enter.empty()) enter.invoke(other);
  }
  void onTriggerExit2D(engine::Collider2D& other) override {
    if (!exit.empty()) exit.invoke(other);
  }

  // The object's reporter, added when it has none.
  static TriggerAreaReporter& ensure(engine::SceneObject& obj) {
    if (auto* r = obj.getComponent<TriggerAreaReporter>()) return *r;
    return obj.addComponent<TriggerAreaReporter>();
  }
};

}  // namespace Assets::Code::Weapons
