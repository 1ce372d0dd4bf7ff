/*
 * Runs the HUD's timed car actions: a cooldown that gates a button, a turbo that swaps speed
 * settings and puts them back, and a rocket flight with its own timer. A cooldown component only
 * passes its frame update on to registered handlers; an Init object registers one, counts down,
 * and calls its subclass's fire and getCooldown. The rocket module stays outside that path: it
 * compares the game clock with the end of the last flight, and needs bind before anything can
 * start.
 */
#include "Assets/Code/Screens/PlayUI/CooldownModule.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/input/Input.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
using W::Functional::Unit;

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<CooldownModule>("CooldownModule");
  engine::registerComponentType<TurboBoostModule>("TurboBoostModule");
  engine::registerComponentType<RocketBoostModule>("RocketBoostModule");
  return true;
}();

float gameTime(const engine::Component& c) {
  return c.engine().time().time();
}
}  // namespace

// --- CooldownModule ------------------------------------------------------------------------------------

void CooldownModule::cooldownFields(engine::FieldVisitor& v) {
  v.field("_fireButton", _fireButton);
  v.field("_fireImage", _fireImage);
}

// Ids count up and are not reused, so removing the same id twice does nothing the second time.
std::uint64_t CooldownModule::addOnUpdate(Act<> handler) {
  const std::uint64_t id = nextId_++;
  onUpdate_.emplace_back(id, std::move(handler));
  return id;
}

void CooldownModule::removeOnUpdate(std::uint64_t id) {
  std::erase_if(onUpdate_, [id](const auto& h) { return h.first == id; });
}

void CooldownModule::update() {
  if (onUpdate_.empty()) return;
  // A handler added during this pass first runs on the next frame, because the pass walks the
  // copy.
  const auto handlers = onUpdate_;  // a handler may remove itself
  for (const auto& h : handlers) h.second();
}

CooldownModule::Init::Init(CooldownModule& backing_, Actives actionsActive,
                           const engine::PlayerAction* action, bool filledOnStart_)
    : backing(backing_), filledOnStart(filledOnStart_), actionsActive_(std::move(actionsActive)) {
  // The handler captures this, so the registration must end before the object does; that is why
  // copying is deleted and the destructor disposes dt. The virtual call is made from a later
  // update, when the derived object is complete.
  const std::uint64_t id = backing_.addOnUpdate([this] { onUpdate(); });
  engine::Handle<CooldownModule> b = backing;
  // A plain disposer: the handler is removed when the module ends.
  struct Remove final : ::IDisposable {
    engine::Handle<CooldownModule> b;
    std::uint64_t id;
    std::string text;
    void Dispose() override {
      W::Logger::ILogExts::debug(*W::Logger::Log::d(), fmt::format("Unsubscribing from handlers: {0}", text));
      // If the module is already gone, its handler list went with it and nothing is left to
      // remove.
      if (auto* m = b.get()) m->removeOnUpdate(id);
    }
  };
  auto remove = std::make_shared<Remove>();
  remove->b = b;
  remove->id = id;
  remove->text = "CooldownModule.Init(" + backing_.sceneObject().name() + ")";
  dt.track(remove);
  std::vector<engine::SceneObject*> objects;
  // Without a fire button the list stays empty and only the player action can press.
  if (backing_._fireButton) objects.push_back(&backing_._fireButton->sceneObject());
  // The lambda holds its own shared pointer, so it does not depend on this Init staying alive.
  auto active = actionsActive_;
  fireButton = PlayUI::PlayUIButton::create(
      backing_, objects, {action}, {}, W::Functional::Option<Fn<bool>>([active] { return active->value(); }));
}

CooldownModule::Init::~Init() {
  dt.Dispose();
}

void CooldownModule::Init::Dispose() {
  dt.Dispose();
}

void CooldownModule::Init::onUpdate() {
  if (!backing) return;
  currentCooldown -= backing->engine().time().deltaTime();
  // The test is strict: a remaining time of exactly 0 does not fire until some game time has
  // passed. While the button is idle the value keeps falling below 0.
  if (fireButton->isDown() && currentCooldown < 0) {
    // fire runs before getCooldown, so a change it makes to the cooldown already counts for the
    // wait that follows.
    fire();
    const float c = getCooldown();
    currentCooldown = c;
    fireCooldown = c;
  } else if (fireCooldown == 0) {
    // fireCooldown is still 0, so no cooldown has been set yet. With filledOnStart nothing is left
    // to wait and the image shows full; otherwise a whole cooldown remains and it shows empty.
    const float c = getCooldown();
    currentCooldown = filledOnStart ? 0 : c;
    fireCooldown = c;
  }
  // The check on fireCooldown prevents a division by zero. With a cooldown of 5 and 2 seconds left
  // the fill is 1 - 2/5 = 0.6; at -1 it would be 1.2, which the clamp brings back to 1.
  if (backing->_fireImage && fireCooldown > 0)
    backing->_fireImage->setFillAmount(std::clamp(1.0f - currentCooldown / fireCooldown, 0.0f, 1.0f));
}

void CooldownModule::Init::resetCooldown() {
  const float c = getCooldown();
  currentCooldown = c;
  fireCooldown = c;
}

// The cooldown and the subject are set after the base constructor has run, so the base must not
// call fire or getCooldown while it is being built.
SimpleCooldownModule::SimpleCooldownModule(CooldownModule& backing, Actives actionsActive,
                                           const engine::PlayerAction* action, W::Data::Duration cooldown_,
                                           bool filledOnStart)
    : CooldownModule::Init(backing, std::move(actionsActive), action, filledOnStart),
      cooldown(cooldown_),
      _onClick(W::Reactive::Subject<Unit>::a()) {}

// --- TurboBoostModule ----------------------------------------------------------------------------------

void TurboBoostModule::fields(engine::FieldVisitor& v) {
  // This override replaces the base's fields, so the shared button fields have to be visited
  // explicitly.
  cooldownFields(v);
  v.field("turboDuration", turboDuration);
  v.field("turboCooldown", turboCooldown);
  v.field("turboParameters", turboParameters);
  v.field("turboSound", turboSound);
  v.field("defaultTurboParticles", defaultTurboParticles);
  v.field("defaultTurboParticlesOffset", defaultTurboParticlesOffset);
}

namespace {
// Throws for a null car as well as for another car type, since dynamic_cast gives null for both.
// The base Init is already built by then, and its destructor takes the update handler off again.
Cars::Car& wheeledCar(const StandardPlayUIBase::StandardPlayUIBaseParameters& p) {
  auto* car = dynamic_cast<Cars::Car*>(p.car);
  if (!car) throw std::bad_cast();
  return *car;
}
}  // namespace

// The car's speed settings are captured here, once, and written back after a turbo. Changes made
// to them later by other code are lost at that point.
TurboBoostModule::Init::Init(TurboBoostModule& backing_,
                             const StandardPlayUIBase::StandardPlayUIBaseParameters& p, Actives actionsActive)
    : CooldownModule::Init(
          backing_, std::move(actionsActive),
          &com::quillbeam::WrenGame::Components::Controller::InputController::instance().playerActions->x,
          false),
      turboBacking(backing_),
      car(wheeledCar(p)),
      initialParameters(Cars::CarSpeedParameters::from(car)) {
  if (car.maybePlayerCar().isSome()) {
    maybeRcParticles = CarParticles::getCarParticles<RCTurboParticles>(car, car.maybePlayerCar().get(),
                                                                       backing_.defaultTurboParticles,
                                                                       backing_.defaultTurboParticlesOffset);
    if (maybeRcParticles) {
      // The systems are started once with emission off, so firing and ending a turbo only have to
      // switch emission.
      maybeRcParticles->play();
      maybeRcParticles->setEmission(false);
    }
  }
}

void TurboBoostModule::Init::fire() {
  if (!turboBacking) return;
  TurboBoostModule& b = *turboBacking;
  b.turboParameters.apply(car);
  engine::Handle<RCTurboParticles> particles(maybeRcParticles);
  if (particles) particles->setEmission(true);
  if (auto s = b.turboSound.value(); s.isSome() && s.get()) s.get()->play(1.0f, 0.0f);
  // The run's own settings come back when the last running turbo ends: with a cooldown shorter than the
  // duration, a turbo fired during another is not cut short by the first one's end.
  ++*running_;
  // The delayed callback can run after this Init is destroyed, so it captures handles, a copy of
  // the settings and the shared counter, but not this.
  engine::Handle<Cars::Car> carHandle(car);
  const Cars::CarSpeedParameters initial = initialParameters;
  auto running = running_;
  W::Concurrent::ASync::WithDelay(
      b.turboDuration,
      [carHandle, initial, particles, running] {
        // With a duration of 4 and a cooldown of 3, turbos start at 0 and 3. At 4 the count drops
        // from 2 to 1 and nothing is restored; at 7 it reaches 0 and the settings return.
        if (--*running > 0) return;
        if (auto* c = carHandle.get()) initial.apply(*c);
        if (particles) particles->setEmission(false);
      },
      W::Concurrent::ASync::Host(engine::Handle<engine::Component>(b)));
}

// --- RocketBoostModule ---------------------------------------------------------------------------------

void RocketBoostModule::fields(engine::FieldVisitor& v) {
  v.field("_clickZone", _clickZone);
  v.field("_buttonSceneObject", _buttonSceneObject);
  v.field("_progressIndicator", _progressIndicator);
  v.field("_editorShortcut", _editorShortcut);
}

namespace {
// Parameters are taken by value because they must survive in the coroutine across the flight.
engine::Steps boostRoutine(engine::Handle<RocketBoostModule> self,
                           engine::Handle<Cars::RocketBoostComponent> rocket,
                           EnableMovementControls setControlsActive) {
  if (!self || !rocket) co_return;
  self->boostRunning = true;
  setControlsActive(PlayUI::ButtonState::Disabled);
  co_yield rocket->rocketRoutine();
  setControlsActive(PlayUI::ButtonState::Enabled);
  // The module may have been destroyed during the flight, so it is checked again; the controls are
  // released first, whether or not it still exists.
  if (self) {
    // The cooldown counts from the end of the flight: launched at 10 and lasting 3 seconds, with a
    // cooldown of 5, the rocket is ready again at 18.
    self->lastBoost = gameTime(*self);
    self->boostRunning = false;
  }
}
}  // namespace

void RocketBoostModule::bind(Cars::RocketBoostComponent& rocket, EnableMovementControls setControlsActive,
                             std::shared_ptr<W::Reactive::IRxVal<bool>> actionsActive) {
  rocket_ = rocket;
  setControlsActive_ = std::move(setControlsActive);
  rocketCooldown_ = rocket.rocketCooldown();
  // Back-dating the last flight makes the rocket ready at once: at clock 20 with a cooldown of 5
  // this stores 15, and 20 < 15 + 5 is false.
  lastBoost = gameTime(*this) - rocketCooldown_;
  bound_ = true;
  engine::Handle<RocketBoostModule> self(*this);
  // Click and shortcut share this check, which ignores requests during a flight or before the
  // cooldown is over.
  auto trigger = [self] {
    RocketBoostModule* m = self.get();
    if (!m || m->boostRunning || gameTime(*m) < m->lastBoost + m->rocketCooldown_) return;
    m->startRoutine(boostRoutine(self, m->rocket_, m->setControlsActive_));
  };
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject());
  if (_clickZone) _clickZone->onClick()->subscribe(tracker, [trigger](const Unit&) { trigger(); });
  if (auto shortcut = _editorShortcut.value(); shortcut.isSome()) {
    const engine::KeyCode key = shortcut.get();
    W::Concurrent::ASync::EveryFrame(*this, [self, key, trigger] {
      if (!self) return false;
      if (auto* in = engine::Input::current(); in && in->getKeyDown(key)) trigger();
      return true;
    });
  }
  if (_buttonSceneObject) {
    // The subscription is tied to the button object it switches, not to this module's object.
    auto& buttonTracker =
        W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(*_buttonSceneObject);
    engine::Handle<engine::SceneObject> button = _buttonSceneObject;
    actionsActive->subscribe(buttonTracker, [button](const bool& on) {
      if (auto* o = button.get()) o->setActive(on);
    });
  }
}

void RocketBoostModule::update() {
  if (!bound_ || !_progressIndicator || rocketCooldown_ <= 0) return;
  // During a flight lastBoost is still the old value, so the indicator stays full, then drops to
  // empty when the flight ends. Two seconds into a cooldown of 5, 3 remain and the fill is 0.4.
  const float remaining = std::max(lastBoost + rocketCooldown_ - gameTime(*this), 0.0f);
  _progressIndicator->setFillAmount(1.0f - remaining / rocketCooldown_);
}

void RocketBoostModule::disable() {
  if (_clickZone) _clickZone->sceneObject().setActive(false);
  if (_buttonSceneObject) _buttonSceneObject->setActive(false);
}

}  // namespace Assets::Code::Screens
