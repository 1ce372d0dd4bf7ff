// Mascot: the edition's mascot, which plays named animations in the rate-us conversation.
// MascotWithSkeletonAnimation draws it with a skeletal animation whose animation names are editor data.
#pragma once

#include <string>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

#include "engine/data/Template.hpp"

namespace Assets::Code::Screens::RateUs {

class Mascot : public engine::Component {
 public:
  using Name = com::quillbeam::WrenLib::Functional::Option<std::string>;
  virtual Name talkingAnimation() const = 0;
  virtual Name jumpingAnimation() const = 0;
  virtual Name sadAnimation() const = 0;
  virtual Name thankYouAnimation() const = 0;
  virtual Name movedInAnimation() const = 0;
  virtual Name movedOutAnimation() const = 0;
  virtual void changeAnimation(const std::string& name) = 0;

  // Plays the animation only when there is a non-empty name.
  void runMascotAnimation(const Name& name) {
    if (name.isSome() && !name.get().empty()) changeAnimation(name.get());
  }
  void setActive(bool active) { sceneObject().setActive(active); }
};

// The edition's mascot template, a Mascot at its root.
using MascotPrefab = engine::Handle<engine::Template>;

class MascotWithSkeletonAnimation final : public Mascot {
 public:
  engine::Handle<engine::SkeletonAnimation> animation;
  // Empty names play nothing.
  std::string _talkingAnimation, _movedOutAnimation, _jumpingAnimation, _sadAnimation, _thankYouAnimation;

  void fields(engine::FieldVisitor& v) override {
    v.field("animation", animation);
    v.field("_talkingAnimation", _talkingAnimation);
    v.field("_movedOutAnimation", _movedOutAnimation);
    v.field("_jumpingAnimation", _jumpingAnimation);
    v.field("_sadAnimation", _sadAnimation);
    v.field("_thankYouAnimation", _thankYouAnimation);
  }
  Name talkingAnimation() const override { return Name(_talkingAnimation); }
  Name jumpingAnimation() const override { return Name(_jumpingAnimation); }
  Name sadAnimation() const override { return Name(_sadAnimation); }
  Name thankYouAnimation() const override { return Name(_thankYouAnimation); }
  Name movedInAnimation() const override { return {}; }
  Name movedOutAnimation() const override { return Name(_movedOutAnimation); }
  void changeAnimation(const std::string& name) override {
    if (auto* a = animation.get()) a->setAnimationName(name);
  }
};

}  // namespace Assets::Code::Screens::RateUs
