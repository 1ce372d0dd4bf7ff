// SmallStarBinding: a star of a template that is either earned (its active look) or not (its inactive look).
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Screens::Bindings {

class SmallStarBinding : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> activeGO, inactiveGO;

  void setActive(bool active) {
    if (auto* a = activeGO.get()) a->setActive(active);
    if (auto* i = inactiveGO.get()) i->setActive(!active);
  }
  void fields(engine::FieldVisitor& v) override {
    v.field("activeGO", activeGO);
    v.field("inactiveGO", inactiveGO);
  }
};

}  // namespace Assets::Code::Screens::Bindings
