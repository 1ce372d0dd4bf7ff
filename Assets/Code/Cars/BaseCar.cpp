/*
 * Relays trigger and collision notices from a car's rigid bodies into subjects, and builds the
 * look, sound and animation bindings when init data is given. Control starts in init, which checks
 * the template, hooks the observers, fills the player parts and ends with one idle physics step.
 * The late update and the material methods then work on the look init stored, and handle a car
 * that has none. Static helpers choose the drive mode, apply tilt torque and normalise angles.
 */
#include "Assets/Code/Cars/BaseCar.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Code/Cars/CarAnimationBase.hpp"
#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Code/Cars/CarContactObserver.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/RocketBoostComponent.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PhysicsUnits.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Assets::Code::Cars {

namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;

namespace {
// Each entry sits at the index equal to its enum value, because toString indexes this table with
// the value. Keep the order in step with DriveMode, or names will be swapped.
constexpr std::array<engine::EnumEntry, 4> kDriveModes{{{"AccelerateForward", 0},
                                                        {"AccelerateForwardWithPartialSpeed", 1},
                                                        {"AccelerateBackward", 2},
                                                        {"Nothing", 3}}};
}  // namespace

std::span<const engine::EnumEntry> enumEntries(BaseCar::DriveMode) {
  return kDriveModes;
}

const char* toString(BaseCar::DriveMode m) {
  const auto i = static_cast<std::size_t>(m);
  return i < kDriveModes.size() ? kDriveModes[i].name : "?";
}

const char* toString(BaseCar::WheelieState s) {
  switch (s) {
    case BaseCar::WheelieState::NONE:
      return "NONE";
    case BaseCar::WheelieState::FRONT:
      return "FRONT";
    case BaseCar::WheelieState::BACK:
      return "BACK";
  }
  return "?";
}

// Flattens the engine's collision into a value. Only the first contact is kept, and it is read
// only when the count is above zero; otherwise hasContact stays false and tells readers not to use
// point and normal.
CarCollision CarCollision::of(const engine::Collision2D& c) {
  CarCollision r;
  r.other = &c.sceneObject();
  r.otherLayer = c.collider().sceneObject().layer();
  r.collider = engine::Handle<engine::Collider2D>(&c.collider());
  r.relativeVelocity = c.relativeVelocity();
  if (c.contactCount() > 0) {
    r.hasContact = true;
    r.point = c.getContact(0).point;
    r.normal = c.getContact(0).normal;
  }
  return r;
}

// The subjects exist from construction, so a listener can subscribe before init and still hear the
// step that init runs.
BaseCar::BaseCar()
    : carTrigger_(R::Subject<engine::Handle<engine::Collider2D>>::a()),
      finishTrigger_(R::Subject<engine::Handle<engine::Collider2D>>::a()),
      _collisionEnters(R::Subject<CarCollision>::a()),
      _collisionEnterStays(R::Subject<CarCollision>::a()),
      _onFixedUpdate(R::Subject<F::Unit>::a()) {}

BaseCar::~BaseCar() = default;

BaseCar::DriveMode BaseCar::driveMode(bool forwards, bool backwards) {
  if (forwards && !backwards) return DriveMode::AccelerateForward;
  if (backwards && !forwards) return DriveMode::AccelerateBackward;
  return DriveMode::Nothing;
}

void BaseCar::handleTilt(float tilt, float tiltStrength, float maxTiltSpeed, engine::Rigidbody2D& body,
                         bool allowPositiveTilt, bool allowNegativeTilt) {
  // In the physics' own unit: read back in degrees, a body turning at exactly the limit reads a hair off it.
  const float w = body.angularVelocityRadians();
  // 150 deg/s becomes about 2.62 rad/s. The limit only stops torque in the direction of the tilt:
  // a body spinning too fast the other way can still be turned back, and a tilt of 0 fails both
  // tests.
  const float limit = maxTiltSpeed * engine::physics::kDegToRad;
  if ((tilt > 0 && allowPositiveTilt && w < limit) || (tilt < 0 && allowNegativeTilt && w > -limit))
    body.addTorque(tilt * tiltStrength);
}

float BaseCar::angle360(const engine::Rigidbody2D& body) {
  // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 on the next line.
  float z = std::fmod(body.rotation(), 360.0f);
  if (z < 0) z += 360.0f;
  // A tiny negative angle such as -0.000001 rounds to exactly 360 in float once 360 is added;
  // folding it to 0 keeps the upper end excluded.
  if (z >= 360.0f) z = 0.0f;
  return z;
}

RocketBoostComponent* BaseCar::maybeRocketBoostComponent() const {
  const auto rocket = _maybeRocketBoostComponent.value();
  return rocket.isSome() ? rocket.get().get() : nullptr;
}

std::vector<engine::Rigidbody2D*> BaseCar::bodies() const {
  return sceneObject().getComponentsInChildren<engine::Rigidbody2D>();
}

void BaseCar::init(bool realPlayer, F::Option<CarInitData> carInitData) {
  realPlayer_ = realPlayer;
  engine::Rigidbody2D* main = _body.get();
  if (main == nullptr) throw std::logic_error("a car template must set its main body (_body)");
  if (!centerOfMass) throw std::logic_error("a car template must set its centre of mass (centerOfMass)");
  // The marker's position is in world space, while the body takes its centre of mass in its own
  // local space.
  main->setCenterOfMass(main->transform().inverseTransformPoint(centerOfMass->position()).xy());

  const engine::Handle<BaseCar> self(this);
  // The body type is tested once, here: a body that turns dynamic later gets no trigger handler.
  for (engine::Rigidbody2D* b : bodies()) {
    if (b->bodyType() != engine::RigidbodyType2D::Dynamic) continue;
    // The handler holds a handle instead of a bare this, so a notice arriving after the car is
    // gone is dropped. A finish collider is pushed to both streams, carTrigger_ first.
    CarContactObserver::ensure(b->sceneObject()).triggerEnter.add([self](engine::Collider2D& other) {
      if (!self) return;
      self->carTrigger_->push(engine::Handle<engine::Collider2D>(&other));
      if (other.sceneObject().compareTag("finish"))
        self->finishTrigger_->push(engine::Handle<engine::Collider2D>(&other));
    });
  }

  // Drops the parts of any earlier init, so a call without init data leaves a car with no look and
  // no engine sound.
  maybePlayerCar_ = F::Option<PlayerCar>();
  maybeCarAudioPlayer_.reset();
  if (carInitData.isSome()) {
    const CarInitData& data = carInitData.get();
    PlayerCar player;
    // The default profile decides whether there is any sound at all: a custom profile replaces it
    // but does not count on its own.
    if (data.specificInitData.isSome() && data.specificInitData.get().maybeDefaultCarDriveAudio) {
      const auto& specific = data.specificInitData.get();
      const auto profile =
          specific.maybeCustomCarAudio ? specific.maybeCustomCarAudio : specific.maybeDefaultCarDriveAudio;
      player.maybeCarAudioPlayer = std::make_shared<CarAudioPlayer>(*this, specific.audio.get(), *profile);
    }
    if (data.carSpritesPrefab) {
      engine::SceneObject* look = data.carSpritesPrefab->instantiate(transform());
      CarSprites* sprites = look != nullptr ? look->getComponent<CarSprites>() : nullptr;
      if (sprites == nullptr) throw std::logic_error("the car look template has no CarSprites on its root");
      // The parts go on before sprites->init and before the animation search below, so that search
      // can also find CarAnimations on them.
      if (data.spawnCarParts) sprites->applySpawnCarParts(data.spawnCarParts);
      sprites->init(*this);
      player.sprites = sprites;
      for (CarAnimations* a : look->getComponentsInChildren<CarAnimations>(true))
        for (const auto& e : a->animations.distinct())
          player.animationBindings.push_back(std::make_shared<CarRigBinding::Init>(e.value, e.key));
    }
    // Taken before the move on the next line, which would leave player's pointer empty. Both
    // members share one audio player.
    maybeCarAudioPlayer_ = player.maybeCarAudioPlayer;
    maybePlayerCar_ = F::Option<PlayerCar>(std::move(player));
  }

  // Trigger streams work for all cars, but collision streams are fed for the real player only.
  // This hooks the main body; a wheeled car adds its wheels to the same streams in its own init.
  if (realPlayer) {
    auto& obs = CarContactObserver::ensure(main->sceneObject());
    obs.collisionEnter.add([self](const engine::Collision2D& c) {
      if (self) self->_collisionEnters->push(CarCollision::of(c));
    });
    obs.collisionEnterOrStay.add([self](const engine::Collision2D& c) {
      if (self) self->_collisionEnterStays->push(CarCollision::of(c));
    });
  }

  // A virtual call, so the car kind's own step runs here, before the rest of an overriding init
  // that called this one first.
  updatePhysics(DriveMode::Nothing, 0.0f);
}

void BaseCar::lateUpdate() {
  if (maybePlayerCar_.isSome() && maybePlayerCar_.get().sprites)
    maybePlayerCar_.get().sprites->lateUpdate(_wheelPositionsLocked, maybeCarAudioPlayer_.get(),
                                              lastDriveMode(), framesSinceLastWheelCollision, true);
  for (const auto& a : carAnimations)
    if (a) a->update(*this, maybeCarAudioPlayer_.get(), lastDriveMode(), framesSinceLastWheelCollision);
}

// Clears motion and the run flags only; material, gravity scale and the main body's position stay
// as they are.
void BaseCar::resetState() {
  framesSinceLastWheelCollision = 0;
  flippedOver = false;
  lost = false;
  // Every body of the car, the wheels beside the main body included, and inactive ones too: a revive resets
  // the car while its main body is still switched off, and a body left with its death velocity would carry
  // it on once switched back on.
  for (engine::Rigidbody2D* b : sceneObject().getComponentsInChildren<engine::Rigidbody2D>(true)) {
    b->setVelocity({0, 0});
    b->setAngularVelocity(0);
  }
}

void BaseCar::invokeOnFixedUpdate() {
  _onFixedUpdate->push(F::Unit{});
}

void BaseCar::setMaterial(std::shared_ptr<engine::Material> material) {
  materialChanged = true;
  setMaterialInner(material);
}

// Does nothing until a setMaterial call has saved an original.
void BaseCar::restoreMaterial() {
  if (!originalMaterial) return;
  materialChanged = false;
  setMaterialInner(originalMaterial);
}

void BaseCar::setMaterialInner(const std::shared_ptr<engine::Material>& material) {
  engine::SceneObject* look = lookObject();
  if (look == nullptr) {
    engine::Log::error(fmt::format("Called {0} on a car which has no {1}!", "setMaterialInner", "PlayerCar") +
                           " [car=" + sceneObject().name() + "]",
                       this);
    return;
  }
  for (engine::SpriteRenderer* r : look->getComponentsInChildren<engine::SpriteRenderer>()) {
    // Saved only while empty, so setting material A and then B still restores the first one.
    // restoreMaterial passes this same member by reference, which is fine because it is non-empty
    // then and is not reassigned during the loop.
    if (!originalMaterial) originalMaterial = r->sharedMaterial();
    r->setSharedMaterial(material);
  }
}

void BaseCar::setGravityScale(float gravity) {
  for (engine::Rigidbody2D* b : bodies()) b->setGravityScale(gravity);
}

engine::SceneObject* BaseCar::lookObject() const {
  if (maybePlayerCar_.isNone() || !maybePlayerCar_.get().sprites) return nullptr;
  return &maybePlayerCar_.get().sprites->sceneObject();
}

engine::SceneObject* BaseCar::bodyObject() const {
  return _body ? &_body->sceneObject() : nullptr;
}

// The template caller passes typeid(T).name(), whose spelling depends on the compiler, so the type
// in the text may look mangled.
std::string BaseCar::missingComponentText(const char* typeName) const {
  return fmt::format("Expected to find {0} in {1}!", typeName, sceneObject().name());
}

// Kept apart from the virtual fields so that subclasses can list these first and then add their
// own.
void BaseCar::baseFields(engine::FieldVisitor& v) {
  v.field("spritesScale", spritesScale);
  v.field("spritesOffset", spritesOffset);
  v.field("_canRevive", _canRevive);
  v.field("_body", _body);
  v.field("centerOfMass", centerOfMass);
  v.field("_maybeRocketBoostComponent", _maybeRocketBoostComponent);
  v.field("carAnimations", carAnimations);
}

void BaseCar::fields(engine::FieldVisitor& v) {
  baseFields(v);
}

}  // namespace Assets::Code::Cars
