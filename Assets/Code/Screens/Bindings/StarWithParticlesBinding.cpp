/*
 * Plays a star's win effect or sets its end state without one. animate() replays the tween with
 * particles and a delayed sound, while setActive() only moves the tween, so a star shown as
 * already earned stays silent.
 */
#include "Assets/Code/Screens/Bindings/StarWithParticlesBinding.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"

namespace Assets::Code::Screens::Bindings {

namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;
using Action = FT::FunTweenManager::Action;

void StarWithParticlesBinding::fields(engine::FieldVisitor& v) {
  v.field("animation", animation);
  v.field("particles", particles);
  v.field("soundEffect", soundEffect);
  v.field("soundEffectDelay", soundEffectDelay);
}

void StarWithParticlesBinding::onEnable() {
  if (auto* p = particles.get()) p->clear();
}

void StarWithParticlesBinding::animate() {
  if (auto* a = animation.get()) {
    a->run(Action::Rewind);
    a->run(Action::PlayForwards);
  }
  if (auto* p = particles.get()) p->play();
  if (!soundEffect.get()) return;
  // Copied so that the delayed callback holds its own handle and needs nothing from this component
  // when it runs.
  engine::Handle<Assets::modules::module_sounds::SoundInfo> sound = soundEffect;
  // On this star: a star gone before its sound is due plays nothing.
  namespace C = com::quillbeam::WrenLib::Concurrent;
  C::ASync::WithDelay(
      soundEffectDelay,
      [sound] {
        if (auto* s = sound.get()) s->play(1.0f, 0.0f);
      },
      C::ASync::Host(engine::Handle<engine::Component>(*this)));
}

void StarWithParticlesBinding::setActive(bool active) {
  auto* a = animation.get();
  if (!a) return;
  // Stopped first, so a pop still playing does not carry on from the state set below.
  a->run(Action::Stop);
  if (active)
    a->manager().timeline->setTimePassed(1.0f, false);
  else
    a->run(Action::Rewind);
}

}  // namespace Assets::Code::Screens::Bindings
