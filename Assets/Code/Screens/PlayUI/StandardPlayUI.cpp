/*
 * Builds the standard HUD and its jump variant over their templates. The standard constructor
 * clones the pause panel for its base, then wires the optional boost modules to the car and passes
 * the finish counter to the run's callback. The jump variant adds one button, whose press handler
 * applies the jump, starts the cooldown and fills the jump image until the next jump is allowed.
 * Both rely on the base's action state to enable their controls and on its tracker to hold what
 * must end with the HUD.
 */
#include "Assets/Code/Screens/PlayUI/StandardPlayUI.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "Assets/Code/Screens/PlayUI/CarParticles.hpp"
#include "Assets/Code/Screens/PlayUI/CooldownModule.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;

bool StandardPlayUI::hasRocketBoostModule() const {
  return maybeRocketBoostModule.isSome();
}

// Derived HUDs call this from their own fields method, so a field added here reaches their
// templates too.
void StandardPlayUI::standardFields(engine::FieldVisitor& v) {
  standardBaseFields(v);
  v.field("_pausePanel", _pausePanel);
  v.field("maybeRocketBoostModule", maybeRocketBoostModule);
  v.field("maybeTurboBoostModule", maybeTurboBoostModule);
  v.field("finishPlaceCounter", finishPlaceCounter);
}

// Evaluated as an argument for the base constructor, before any HUD state exists, so it works from
// the backing alone. A missing panel throws here and no HUD is built.
PausePanelBinding& StandardPlayUI::Init::clonePausePanel(StandardPlayUI& backing) {
  if (!backing._pausePanel)
    throw std::invalid_argument("StandardPlayUI " + backing.sceneObject().name() + ": no _pausePanel");
  engine::SceneObject* clone = backing._pausePanel->instantiate(backing.transform());
  auto* panel = clone ? clone->getComponent<PausePanelBinding>() : nullptr;
  if (!panel)
    throw std::invalid_argument("StandardPlayUI " + backing.sceneObject().name() +
                                ": _pausePanel has no PausePanelBinding on its root");
  return *panel;
}

StandardPlayUI::Init::Init(StandardPlayUI& backing_, const StandardPlayUIParameters& p)
    : StandardPlayUIBase::Init(backing_, p.baseParameters, clonePausePanel(backing_)),
      standardUIBacking(backing_) {
  auto actionsOn = ButtonStateExts::isEnabled(actionsActive);
  // The option may be empty or hold an empty handle; both give a null module and skip the binding.
  const auto rocketOpt = backing_.maybeRocketBoostModule.value();
  if (auto* rocketModule = rocketOpt.isSome() ? rocketOpt.get().get() : nullptr) {
    Cars::BaseCar& car = *p.baseParameters.car;
    if (auto* rocket = car.maybeRocketBoostComponent()) {
      rocketModule->bind(*rocket, p.setControlsActive, actionsOn);
    } else {
      W::Logger::ILogExts::error(
          *W::Logger::Log::d(),
          fmt::format("Car {0} did not have {1}, ", car.sceneObject().name(), "maybeRocketBoostComponent") +
              fmt::format("while play ui {0} required it!", backing_.sceneObject().name()));
      rocketModule->disable();
    }
  }
  const auto turboOpt = backing_.maybeTurboBoostModule.value();
  if (auto* turbo = turboOpt.isSome() ? turboOpt.get().get() : nullptr)
    tracker.track(std::make_shared<TurboBoostModule::Init>(*turbo, p.baseParameters, actionsOn));
  // The callback is called even without a counter: an empty option stays empty, while an option
  // with an empty handle becomes an option holding an empty component handle.
  if (p.finishCounterInit)
    p.finishCounterInit(backing_.finishPlaceCounter.value().map(
        [](const engine::Handle<LevelEffects::FinishPlaceCounter>& c) {
          return c ? engine::Handle<engine::Component>(*c.get()) : engine::Handle<engine::Component>();
        }));
}

StandardPlayUI::Init::~Init() = default;

void JumpPlayUI::fields(engine::FieldVisitor& v) {
  standardFields(v);
  v.field("jumpImage", jumpImage);
  v.field("jump", jump);
  v.field("jumpSound", jumpSound);
  v.field("jumpForce", jumpForce);
  v.field("jumpCooldown", jumpCooldown);
  v.field("multiplyVelocityBeforeJump", multiplyVelocityBeforeJump);
  v.field("defaultJumpParticles", defaultJumpParticles);
  v.field("defaultJumpParticlesOffset", defaultJumpParticlesOffset);
}

namespace {
// A null pointer fails the cast too, so both no car and a car of another type throw std::bad_cast.
Cars::Car& wheeled(Cars::BaseCar* car) {
  auto* c = dynamic_cast<Cars::Car*>(car);
  if (!c) throw std::bad_cast();
  return *c;
}

// The jump image fills from the jump to the next allowed one, then stays full.
bool fillJumpImage(engine::Handle<JumpPlayUI> b, float start, float next) {
  if (!b) return false;
  const float now = b->engine().time().time();
  if (now < next) {
    // With start 10 and next 12, time 10.5 gives (10.5 - 10) / (12 - 10) = 0.25. The comparison
    // keeps the divisor above zero.
    if (b->jumpImage) b->jumpImage->setFillAmount(next > start ? (now - start) / (next - start) : 1.0f);
    return true;
  }
  if (b->jumpImage) b->jumpImage->setFillAmount(1);
  return false;
}
}  // namespace

JumpPlayUI::Init::Init(JumpPlayUI& backing_, const StandardPlayUIParameters& p)
    : StandardPlayUI::Init(backing_, p) {
  Cars::Car& car = wheeled(p.baseParameters.car);
  JumpParticles* effect = nullptr;
  // For a car that is not a player car the effect stays null, and the jump works without
  // particles.
  if (car.maybePlayerCar().isSome())
    effect = CarParticles::getCarParticles<JumpParticles>(
        car, car.maybePlayerCar().get(), backing_.defaultJumpParticles, backing_.defaultJumpParticlesOffset);
  std::vector<engine::SceneObject*> objects;
  if (backing_.jump) objects.push_back(&backing_.jump->sceneObject());
  auto actions = actionsActive;
  jumpButton = PlayUIButton::create(
      backing_, objects,
      {&com::quillbeam::WrenGame::Components::Controller::InputController::instance().playerActions->x}, {},
      W::Functional::Option<Fn<bool>>([actions] { return ButtonStateExts::isEnabled(actions->value()); }));
  engine::Handle<JumpPlayUI> b(backing_);
  engine::Handle<Cars::Car> carHandle(car);
  engine::Handle<JumpParticles> particles(effect);
  jumpButton->onDown()->subscribe(tracker, [this, b, carHandle, particles](const W::Functional::Unit&) {
    if (!b || !carHandle) return;
    const float now = b->engine().time().time();
    // After a jump at 10 with a cooldown of 2, a press at 11.9 is ignored and one at 12 is
    // accepted.
    if (nextJumpTime > now) return;
    if (auto s = b->jumpSound.value(); s.isSome() && s.get()) s.get()->play(1.0f, 0.0f);
    if (auto* body = carHandle->body()) {
      const engine::Vector2 v = body->velocity();
      // Scaling must come before the impulse, or it would scale the jump as well. With a
      // multiplier of (1, 0), a velocity of (8, -5) becomes (8, 0), so the fall no longer eats
      // into the jump.
      body->setVelocity({v.x * b->multiplyVelocityBeforeJump.x, v.y * b->multiplyVelocityBeforeJump.y});
      body->addForce({0, b->jumpForce}, engine::ForceMode2D::Impulse);
    }
    jumpStartTime = now;
    nextJumpTime = now + b->jumpCooldown;
    if (particles) particles->play();
    const float start = jumpStartTime, next = nextJumpTime;
    // The first fill runs at once; with a cooldown of 0 it reports that it is done and no frame
    // callback starts. The callback holds copies of the times and not this, so it does not depend
    // on the HUD runtime and ends once the component is gone.
    if (fillJumpImage(b, start, next))
      W::Concurrent::ASync::EveryFrame(*b, [b, start, next] { return fillJumpImage(b, start, next); });
  });
}

}  // namespace Assets::Code::Screens
