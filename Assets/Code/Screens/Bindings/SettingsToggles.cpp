/*
 * Ties toggle buttons to persisted flags in both directions: a click writes the flag, and the
 * flag's subscription then redraws the button, so click handlers never set its look themselves.
 * Subclasses supply the flag and, where needed, their own click action. The animated toggle has no
 * flag and only adds a pulse to the ordinary display.
 */
#include "Assets/Code/Screens/Bindings/SettingsToggles.hpp"

#include "Assets/Code/Models/PlayerSettings.hpp"
#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoExts.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::Bindings {

namespace W = com::quillbeam::WrenLib;
using Assets::modules::module_sounds::AudioSettings;

// The static's initialiser runs once, so repeated calls register nothing twice.
void registerToggleTypes() {
  static const bool once = [] {
    engine::registerComponentType<SoundToggle>("SoundToggle");
    engine::registerComponentType<MusicToggle>("MusicToggle");
    engine::registerComponentType<LocalNotificationsToggle>("LocalNotificationsToggle");
    engine::registerComponentType<AccelerometerToggle>("AccelerometerToggle");
    engine::registerComponentType<AnimatedToggleBinding>("AnimatedToggleBinding");
    return true;
  }();
  (void)once;
}

void FlagToggle::awake() {
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject());
  engine::Handle<FlagToggle> self(*this);
  uiClick()->subscribe(tracker, [self](const W::Functional::Unit&) {
    if (auto* t = self.get()) t->onClick();
  });
  // Subscribing also delivers the current value, which gives the toggle its first look without a
  // separate call.
  flag()->subscribe(tracker, [self](const bool& value) {
    if (auto* t = self.get()) t->setEnabled(t->shownAsEnabled(value));
  });
}

void FlagToggle::onClick() {
  flag()->setValue(!flag()->value());
}

const FlagToggle::Flag& SoundToggle::flag() const {
  return AudioSettings::soundsEnabled();
}

void SoundToggle::onClick() {
  FlagToggle::onClick();
  // After the flip, so that turning sounds on is heard and turning them off is not.
  Assets::modules::module_sounds::SoundInfoExts::playIfSet(clickSound);
}

const FlagToggle::Flag& MusicToggle::flag() const {
  return AudioSettings::musicEnabled();
}

const FlagToggle::Flag& LocalNotificationsToggle::flag() const {
  return Models::PlayerSettings::localNotificationsEnabled();
}

const FlagToggle::Flag& AccelerometerToggle::flag() const {
  return Models::PlayerSettings::accelerometerControls();
}

// Writes this toggle's own value instead of flipping, so clicking the chosen one again changes
// nothing. If the flag is true and the toggle with `enablesAccelerometer` false is clicked, the
// flag becomes false; that toggle now shows as enabled and its partner as disabled.
void AccelerometerToggle::onClick() {
  flag()->setValue(enablesAccelerometer);
}

void AnimatedToggleBinding::setEnabled(bool enabled) {
  ToggleBinding::setEnabled(enabled);
  // The base class has already updated the look, so a toggle without a transform to animate still
  // works, just without the pulse.
  if (!enabled || !animateOnEnable) return;
  namespace T = W::Tween::fun_tween;
  // Read before the tween starts, as the scale to return to. The 1.15 below is an absolute scale,
  // not a factor: a transform at 1 swells by 15 percent, one already at 1.15 does not visibly
  // move.
  const auto from = animateOnEnable->localScale();
  // Forwards once and back: the pulse ends where it started, and nobody needs to stop it.
  auto tweener = T::Tweener<void, void>::tweenScale(
      animateOnEnable, from, engine::Vector3{1.15f, 1.15f, 1.15f}, T::Eases::quadOut, 0.15f);
  T::TweenManagerExts::managed(tweener, T::TweenManager::Loop::singleYoYo(), T::TweenTime::OnUpdate)->play();
}

}  // namespace Assets::Code::Screens::Bindings
