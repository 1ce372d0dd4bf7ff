// StarWithParticlesBinding: a star that pops in with its animation, a burst of particles and, a moment
// later, its sound; or is set straight to earned (the animation's state at 1 s) or not earned (rewound).
#pragma once

#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code::Screens::Bindings {

class StarWithParticlesBinding : public engine::Component {
 public:
  engine::Handle<com::quillbeam::WrenLib::Tween::fun_tween::FunTweenManager> animation;
  engine::Handle<engine::ParticleSystem> particles;
  engine::Handle<Assets::modules::module_sounds::SoundInfo> soundEffect;  // may be empty
  float soundEffectDelay = 0;  // seconds of game time after the pop

  void animate();
  void setActive(bool active);

  void onEnable() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code::Screens::Bindings
