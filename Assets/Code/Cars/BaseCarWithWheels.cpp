/*
 * Tracks wheel and rider head contacts as counters of steps since the last touch, and derives air
 * time, flips and wheelies from them. Observers hooked in init set the counters to zero on
 * contact; updatePhysicsInner reads them, publishes the results through reactive values and
 * subjects, and for the real player adds one at the end. That order matters: a counter of 0 during
 * a step means a touch since the previous step.
 */
#include "Assets/Code/Cars/BaseCarWithWheels.hpp"

#include "Assets/Code/Cars/CarContactObserver.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Assets::Code::Cars {

namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;

void MotoCharacterSlotsBinding::fields(engine::FieldVisitor& v) {
  v.field("_head", _head);
  v.field("_upperLeg", _upperLeg);
  v.field("_lowerLeg", _lowerLeg);
  v.field("_upperArm", _upperArm);
  v.field("_lowerArm", _lowerArm);
  v.field("_body", _body);
}

BaseCarWithWheels::BaseCarWithWheels()
    : _headHit(R::Subject<F::Unit>::a()),
      _backflips(R::RxRef<int>::a(0)),
      _frontflips(R::RxRef<int>::a(0)),
      _wheelies(R::RxRef<int>::a(0)),
      _flipPerformed(R::Subject<FlipEvent>::a()),
      _wheelieState(R::RxRef<WheelieState>::a(WheelieState::NONE)),
      _wheelTouch(R::RxRef<SpriteOpt>::a(SpriteOpt())),
      _wheelsInAir(R::RxRef<bool>::a(false)) {}

bool BaseCarWithWheels::isFlippedOver(float z, bool motorcycle) {
  return motorcycle ? (z >= 100 && z <= 240) : (z >= 90 && z <= 270);
}

void BaseCarWithWheels::setWheelieState(WheelieState st) {
  // Compared before the new state is stored, since afterwards the two would be equal. NONE to
  // FRONT counts one, staying in FRONT counts none, and FRONT straight to BACK counts another.
  const bool counts = st != WheelieState::NONE && st != _wheelieState->value();
  _wheelieState->setValue(st);
  if (counts) _wheelies->setValue(engine::saturatingAdd(_wheelies->value(), 1));
}

void BaseCarWithWheels::init(bool realPlayer, F::Option<CarInitData> carInitData) {
  // The base init ends with an idle step, so updatePhysicsInner has already run once before the
  // wheel observers below are hooked.
  BaseCar::init(realPlayer, std::move(carInitData));

  const engine::Handle<BaseCarWithWheels> self(this);
  lastWheelCollision = engine().time().fixedTime();
  for (engine::Rigidbody2D* b : bodies()) {
    if (b->bodyType() != engine::RigidbodyType2D::Dynamic) continue;
    b->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    const int layer = b->sceneObject().layer();
    // Wheels are recognised by layer here, not by the two wheel fields, so any active dynamic body
    // on a wheel layer resets the shared counter, for other cars as well as the player's.
    if (layer != CarLayers::Wheel && layer != CarLayers::EnemyWheel) continue;
    CarContactObserver::ensure(b->sceneObject()).collisionEnterOrStay.add([self](const engine::Collision2D&) {
      if (!self) return;
      self->framesSinceLastWheelCollision = 0;
      self->lastWheelCollision = self->engine().time().fixedTime();
    });
  }
  if (!realPlayer) return;

  if (isMotorcycle && bikerHead) {
    CarContactObserver::ensure(bikerHead->sceneObject())
        .collisionEnterOrStay.add([self](const engine::Collision2D& c) {
          if (!self) return;
          const int l = c.collider().sceneObject().layer();
          // Touching the bike's own body, wheels or cage layers is not a head hit. Other contacts
          // are pushed on every enter or stay notice, so one long touch sends many.
          if (l == CarLayers::Body || l == CarLayers::Wheel || l == CarLayers::BikerCage) return;
          self->framesSinceHeadCollision = 0;
          self->_headHit->push(F::Unit{});
        });
  }
  auto watchWheel = [self](engine::Rigidbody2D* wheel, bool left) {
    if (wheel == nullptr) return;
    auto& obs = CarContactObserver::ensure(wheel->sceneObject());
    obs.collisionEnter.add([self](const engine::Collision2D& c) {
      if (self) self->collisionEnters()->push(CarCollision::of(c));
    });
    obs.collisionEnterOrStay.add([self, left](const engine::Collision2D& c) {
      if (!self) return;
      // Touching something without a sprite keeps the sprite already noted; with several touches
      // in one step, the last one that has a sprite wins.
      if (auto* r = c.sceneObject().getComponent<engine::SpriteRenderer>();
          r != nullptr && r->sprite() != nullptr)
        self->wheelTouchSprite = SpriteOpt(engine::Handle<engine::Sprite>(r->sprite().get()));
      (left ? self->framesSinceWheelLeftCollision : self->framesSinceWheelRightCollision) = 0;
      self->collisionEnterStays()->push(CarCollision::of(c));
    });
  };
  watchWheel(_leftWheel.get(), true);
  watchWheel(_rightWheel.get(), false);
}

void BaseCarWithWheels::updatePhysicsInner(DriveMode driveMode, float tilt) {
  // Counts 0 to 2 still pass as grounded, so a brief hop over a bump does not register; the wheels
  // are in the air from a count of 3.
  const bool inAir = framesSinceLastWheelCollision > 2;
  _wheelsInAir->setValue(inAir);
  updateMotors(driveMode, tilt, inAir);
  const float z = angle360(*_body);
  flippedOver = isFlippedOver(z, isMotorcycle);
  if (!realPlayer_) return;

  // Published and then emptied, so the next step reports no sprite unless a wheel touches one in
  // between.
  _wheelTouch->setValue(wheelTouchSprite);
  wheelTouchSprite = SpriteOpt();

  // The trick logic must see the counters before they are increased below, or a fresh contact
  // would read as 1 instead of 0.
  const auto st = tricks.step(
      z, inAir, {framesSinceWheelLeftCollision, framesSinceWheelRightCollision, framesSinceHeadCollision},
      engine().time().time());
  if (st.backflip) {
    _backflips->setValue(engine::saturatingAdd(_backflips->value(), 1));
    _flipPerformed->push(FlipEvent{true, 1});
  }
  if (st.frontflip) {
    _frontflips->setValue(engine::saturatingAdd(_frontflips->value(), 1));
    _flipPerformed->push(FlipEvent{false, 1});
  }
  setWheelieState(st.wheelieState);

  ++framesSinceWheelLeftCollision;
  ++framesSinceWheelRightCollision;
  ++framesSinceHeadCollision;
  ++framesSinceLastWheelCollision;
}

void BaseCarWithWheels::resetState() {
  BaseCar::resetState();
  // The wheels return to their parent's origin after the base call has stopped all bodies, so they
  // do not start again with old speed.
  if (_leftWheel) _leftWheel->transform().setLocalPosition({0, 0, 0});
  if (_rightWheel) _rightWheel->transform().setLocalPosition({0, 0, 0});
}

// Changes only the main body and the two wheels; other bodies, such as the rider's head, keep
// their type and layer. Empty handles are skipped.
void BaseCarWithWheels::setPhysics(bool enabled, int carLayer, int wheelLayer) {
  const auto type = enabled ? engine::RigidbodyType2D::Dynamic : engine::RigidbodyType2D::Kinematic;
  if (_body) _body->sceneObject().setLayer(carLayer);
  for (auto* w : {_leftWheel.get(), _rightWheel.get()})
    if (w != nullptr) w->sceneObject().setLayer(wheelLayer);
  for (auto* b : {_rightWheel.get(), _leftWheel.get(), _body.get()})
    if (b != nullptr) b->setBodyType(type);
}

// Lists the inherited fields first, through standardFields and then baseFields, before the wheel
// ones.
void BaseCarWithWheels::wheelFields(engine::FieldVisitor& v) {
  standardFields(v);
  v.field("_leftWheel", _leftWheel);
  v.field("_rightWheel", _rightWheel);
  v.field("isMotorcycle", isMotorcycle);
  v.field("bikerHead", bikerHead);
  v.field("_motoCharacterSlots", _motoCharacterSlots);
  v.field("_wheelForce", _wheelForce);
}

void BaseCarWithWheels::fields(engine::FieldVisitor& v) {
  wheelFields(v);
}

}  // namespace Assets::Code::Cars
