/*
 * Moves a running hero at a set speed and keeps its jump state and animations in step with the
 * ground. Each physics update compares the ground trigger and the stay-in-place flag with their
 * values from the previous update, and acts on the changes. Jumps advance a state from None
 * through Single to Double, which a landing resets. All animations share one track, and the name
 * of the one now playing decides what may replace it.
 */
#include "Assets/Code/Cars/TumbleHeroCar.hpp"

#include "Assets/Code/Cars/CarTriggerStay.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace Assets::Code::Tumble {

namespace F = com::quillbeam::WrenLib::Functional;
namespace Lg = com::quillbeam::WrenLib::Logger;

namespace {
// One line per change, so that a run's log shows what the hero did.
void logAnimation(const std::string& name) {
  Lg::ILogExts::info(Lg::Log::d(), "Runner hero animation: " + name);
}
}  // namespace

void TumbleHeroCar::initHero() {
  currentSpeed_ = heroSpeed;
  BaseCar::init(true, F::Option<CarInitData>());
}

std::string TumbleHeroCar::currentAnimation() const {
  // An empty name means that nothing plays or that there is no skeleton; updatePhysics tests for
  // it before comparing names.
  if (!anim || anim->state() == nullptr) return {};
  auto e = anim->state()->current(kTrack);
  return e ? e->animationName() : std::string();
}

void TumbleHeroCar::setAnim(const std::string& name, bool loop) {
  if (anim && anim->state() != nullptr) {
    anim->state()->setAnimation(kTrack, name, loop);
    logAnimation(name);
  }
}

// Plays the landing once and queues the looping target behind it. Callers check first that
// landAnim is not empty.
void TumbleHeroCar::landInto(const std::string& target) {
  if (!anim || anim->state() == nullptr) return;
  anim->state()->setAnimation(kTrack, landAnim, false);
  anim->state()->addAnimation(kTrack, target, true, 0.0f);
  logAnimation(landAnim);
}

void TumbleHeroCar::updatePhysics(DriveMode, float) {
  const bool active = groundTrigger && groundTrigger->isActive();
  const bool stay = *stayInPlace_;
  engine::Rigidbody2D& body = *_body;
  // Only the horizontal speed is set; the vertical one is kept so that gravity and jumps still
  // work, also for a dead hero.
  body.setVelocity({dead_ || stay ? 0.0f : currentSpeed_, body.velocity().y});

  if (anim && anim->state() != nullptr) {
    const std::string cur = currentAnimation();
    // Running keeps pace with the hero: speed 15 plays at normal rate and 7.5 at half. Other
    // animations play at normal rate whatever the speed.
    anim->setTimeScale(!cur.empty() && cur != runningAnim ? 1.0f : currentSpeed_ / 15.0f);
  }

  // True only on the first update of a contact. If the trigger still touches just after a jump,
  // grounded_ is still true, so the jump state is not reset by mistake.
  const bool landed = !grounded_ && active;
  if (landed && !dead_) {
    jumpState_ = JumpState::None;
    const std::string& target = stay ? idleAnim : runningAnim;
    const std::string cur = currentAnimation();
    if (cur.empty())
      setAnim(target, true);
    else if (!landAnim.empty() && (cur == singleJumpAnim || cur == inAirAnim))
      // Coming down from a jump shows the landing first.
      landInto(target);
    else if (cur != target && cur != doubleJumpAnim && cur != landAnim)
      setAnim(target, true);
  }
  // A landing during the double jump leaves it playing, and the air pose queued after it would then loop on
  // the ground until the next jump: once it shows on the ground, the hero comes down as from any jump.
  if (active && !landed && !dead_ && !inAirAnim.empty() && currentAnimation() == inAirAnim) {
    const std::string& target = stay ? idleAnim : runningAnim;
    if (landAnim.empty())
      setAnim(target, true);
    else
      landInto(target);
  }
  // These two react only to a change of the flag, so the animation is not restarted on every
  // update. They come after the landing choice and override it when both fall in one update.
  if (lastFrameStayedInPlace_ && !stay) setAnim(runningAnim, true);
  if (!lastFrameStayedInPlace_ && stay) setAnim(idleAnim, true);
  if (landed) lastTimeGrounded_ = engine().time().time();
  // Stored last, because the landing and stay tests above need the values of the previous update.
  grounded_ = active;
  lastFrameStayedInPlace_ = stay;
}

void TumbleHeroCar::jump() {
  // After a double jump further presses are ignored until a landing sets the state back to None.
  if (dead_ || jumpState_ == JumpState::Double) return;
  engine::Rigidbody2D& body = *_body;
  // Clearing the vertical speed first gives each jump the same strength, rising or falling: an
  // impulse of 20 on a mass of 2 always starts it at 10 upwards.
  body.setVelocity({body.velocity().x, 0.0f});
  body.addForce({0.0f, jumpForce}, engine::ForceMode2D::Impulse);
  const bool late = !grounded_ && engine().time().time() - lastTimeGrounded_ > fallJumpDelay;
  // The first press normally gives Single and the second Double. When late is true the first press
  // already counts as Double, so no second jump is left.
  jumpState_ = jumpState_ == JumpState::Single || late ? JumpState::Double : JumpState::Single;
  if (_jumpSound) {
    _jumpSound->setVolume(1.0f);
    _jumpSound->play();
  }
  if (anim && anim->state() != nullptr) {
    anim->state()->setAnimation(kTrack, jumpState_ == JumpState::Single ? singleJumpAnim : doubleJumpAnim,
                                false);
    // The air pose loops after the jump animation until something replaces it; updatePhysics looks
    // for these names to know that a landing should be shown.
    anim->state()->addAnimation(kTrack, inAirAnim, true, 0.0f);
    logAnimation(jumpState_ == JumpState::Single ? singleJumpAnim : doubleJumpAnim);
  }
}

void TumbleHeroCar::initiateDeath() {
  // From here updatePhysics holds the horizontal speed at 0 and jump refuses presses; nothing in
  // this class's code here clears the flag.
  dead_ = true;
  setAnim(deathAnimation, false);
}

void TumbleHeroCar::fields(engine::FieldVisitor& v) {
  baseFields(v);
  v.field("jumpForce", jumpForce);
  v.field("heroSpeed", heroSpeed);
  v.field("groundTrigger", groundTrigger);
  v.field("deathAnimation", deathAnimation);
  v.field("runningAnim", runningAnim);
  v.field("singleJumpAnim", singleJumpAnim);
  v.field("doubleJumpAnim", doubleJumpAnim);
  v.field("inAirAnim", inAirAnim);
  v.field("idleAnim", idleAnim);
  v.field("landAnim", landAnim);
  v.field("anim", anim);
  v.field("_cameraCeilingBound", _cameraCeilingBound);
  v.field("_cameraYaxisLerpSpeed", _cameraYaxisLerpSpeed);
  v.field("_cameraOffset", _cameraOffset);
  v.field("fallJumpDelay", fallJumpDelay);
  v.field("_jumpSound", _jumpSound);
}

}  // namespace Assets::Code::Tumble
