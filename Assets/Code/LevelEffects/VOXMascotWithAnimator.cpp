/*
 * Passes animation names to an Animator as triggers and sets off the blink from a repeating timer.
 * changeAnimation records the name, which movedInAnimation later returns, and then uses
 * setTrigger; the timer calls setTrigger directly.
 */
#include "Assets/Code/LevelEffects/VOXMascotWithAnimator.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"

namespace Assets::Code::LevelEffects {

const char* VOXMascotWithAnimator::triggerName(MascotTriggers t) {
  switch (t) {
    case MascotTriggers::talk:
      return MASCOT_ANIM_TALK;
    case MascotTriggers::jump:
      return MASCOT_ANIM_JUMP;
    case MascotTriggers::scale:
      return MASCOT_ANIM_SCALE;
    case MascotTriggers::eyes:
      return MASCOT_ANIM_EYES;
    case MascotTriggers::sad:
      return MASCOT_ANIM_SAD;
  }
  return "";
}

void VOXMascotWithAnimator::setTrigger(const std::string& name) {
  // Without an animator the trigger is dropped, though changeAnimation has already recorded its
  // name.
  if (engine::Animator* a = mascotAnimator.get()) a->setTrigger(name);
}

void VOXMascotWithAnimator::changeAnimation(const std::string& name) {
  lastTrigger = Name(name);
  setTrigger(name);
}

void VOXMascotWithAnimator::start() {
  // The callback holds a handle instead of a bare pointer, so it can tell that the mascot is gone
  // and return false to end the timer.
  engine::Handle<VOXMascotWithAnimator> self(*this);
  com::quillbeam::WrenLib::Concurrent::ASync::EveryXSeconds(BLINK_INTERVAL, *this, [self] {
    auto* s = self.get();
    if (s == nullptr) return false;
    // The blink is not a trigger of changeAnimation: what the mascot last did stays as it was.
    s->setTrigger(triggerName(MascotTriggers::eyes));
    return true;
  });
}

}  // namespace Assets::Code::LevelEffects
