#pragma once
// The garage background behind the customisation screen, from the world's data: its chains and hook swing
// in from the left when the garage first shows.

#include <memory>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimelineElement.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::Screens::CarCustomization {

class CarCustomizationGarageBinding final : public engine::Component {
 public:
  engine::Handle<engine::Transform> _chains, _chains2, _hook;

  void fields(engine::FieldVisitor& v) override {
    v.field("_chains", _chains);
    v.field("_chains2", _chains2);
    v.field("_hook", _hook);
  }

  // The three move in together from the left (the chains 220 units, the second chain from 60 units left of
  // the first, the hook 95 units) to where they stand now.
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenTimelineElement> createIntroAnimation(
      com::quillbeam::WrenLib::Tween::fun_tween::Ease ease, float duration) const;
};

}  // namespace Assets::Code::Screens::CarCustomization
