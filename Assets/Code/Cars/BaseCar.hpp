#pragma once
// BaseCar: the root component of everything the player or a level script drives. It knows the main body,
// turns the physics notices of the car's bodies into streams, carries the `lost` flag and the revive
// permission the level run reads, and owns the player-only parts (the spawned look, the engine sound and
// the character animation bindings).
//
// The level run instantiates a car template, calls `init` once, then `updatePhysics` once per physics step
// with that step's drive mode and tilt; the late per-frame hook keeps the look in step.
//
// Class tree: BaseCar > BaseCarStandard > BaseCarWithWheels > Car; BaseCarStandard > BoatCar;
// BaseCar > TumbleHeroCar.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarRigBinding.hpp"
#include "Assets/Code/Cars/CarSpritesTypes.hpp"
#include "Assets/Code/Cars/RocketBoostComponentOption.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {
class Collider2D;
class Collision2D;
class Material;
class Rigidbody2D;
class Transform;
class Template;
class AudioMixerGroup;
}  // namespace engine

namespace Assets::Code::Cars {

class CarAnimationBase;
class CarAudioPlayer;
class CarAudioDataSO;
class CarSprites;
class RocketBoostComponent;
class ICarUsingLevelNumber;
class IDash;

// One collision as the car's streams carry it: what was touched and where.
struct CarCollision {
  engine::Handle<engine::SceneObject> other;
  int otherLayer = 0;
  bool hasContact = false;
  engine::Vector2 point;
  engine::Vector2 normal;
  // The collider the car hit and the speed of the hit (for the run's hit sounds).
  engine::Handle<engine::Collider2D> collider;
  engine::Vector2 relativeVelocity;

  static CarCollision of(const engine::Collision2D& c);
};

class BaseCar : public engine::Component {
 public:
  enum class DriveMode : std::uint8_t {
    AccelerateForward = 0,
    AccelerateForwardWithPartialSpeed = 1,
    AccelerateBackward = 2,
    Nothing = 3,
  };
  enum class WheelieState : std::uint8_t { NONE = 0, FRONT = 1, BACK = 2 };

  // The per-car data of a player's car: which engine sound and the car's definition.
  struct PlayerCarSpecificInitData {
    engine::Handle<CarAudioDataSO> maybeDefaultCarDriveAudio;  // empty: no engine sound
    engine::Handle<engine::AudioMixerGroup> audio;
    // The car's own engine profile, from its per-car assets, when it has one.
    engine::Handle<CarAudioDataSO> maybeCustomCarAudio;
  };

  struct CarInitData {
    // The look template (a CarSprites on its root).
    engine::Handle<engine::Template> carSpritesPrefab;
    // Instantiates the chosen parts on the look (what loading the car's parts produces).
    CarSpritesTypes::SpawnCarParts spawnCarParts;
    com::quillbeam::WrenLib::Functional::Option<PlayerCarSpecificInitData> specificInitData;
  };

  struct PlayerCar {
    engine::Handle<CarSprites> sprites;
    std::shared_ptr<CarAudioPlayer> maybeCarAudioPlayer;  // empty: no engine sound
    std::vector<std::shared_ptr<CarRigBinding::Init>> animationBindings;
  };

  BaseCar();
  ~BaseCar() override;

  // AccelerateForward when only `forwards`, AccelerateBackward when only `backwards`, otherwise Nothing.
  static DriveMode driveMode(bool forwards, bool backwards);
  // Torque tilt x tiltStrength while the body turns slower than maxTiltSpeed in the tilt's direction.
  static void handleTilt(float tilt, float tiltStrength, float maxTiltSpeed, engine::Rigidbody2D& body,
                         bool allowPositiveTilt, bool allowNegativeTilt);
  // A body's rotation angle in [0, 360).
  static float angle360(const engine::Rigidbody2D& body);

  // --- the virtual operations, in slot order ------------------------------------------------------------
  virtual ICarUsingLevelNumber* asCarUsingLevelNumber() = 0;  // nullptr: the car offers none
  virtual IDash* asDash() = 0;
  virtual DriveMode lastDriveMode() const = 0;
  virtual void setLastDriveMode(DriveMode mode) = 0;
  virtual float maxSpeed() const = 0;
  virtual void setMaxSpeed(float speed) = 0;
  // One physics step; tilt in [-1, 1].
  virtual void updatePhysics(DriveMode driveMode, float tilt) = 0;
  virtual float getCurrentSpeedRatio() const = 0;
  void lateUpdate() override;
  virtual void init(bool realPlayer, com::quillbeam::WrenLib::Functional::Option<CarInitData> carInitData);
  virtual void resetState();

  // --- state read by the level run and the HUD ---------------------------------------------------------
  engine::Rigidbody2D* body() const { return _body.get(); }
  bool canRevive() const { return _canRevive; }
  bool wheelPositionsLocked() const { return _wheelPositionsLocked; }
  bool realPlayer() const { return realPlayer_; }
  RocketBoostComponent* maybeRocketBoostComponent() const;
  const com::quillbeam::WrenLib::Functional::Option<PlayerCar>& maybePlayerCar() const {
    return maybePlayerCar_;
  }
  CarAudioPlayer* maybeCarAudioPlayer() const { return maybeCarAudioPlayer_.get(); }

  // Every trigger collider a dynamic body of the car enters, and those of them tagged "finish".
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<engine::Handle<engine::Collider2D>>> carTrigger()
      const {
    return carTrigger_;
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<engine::Handle<engine::Collider2D>>>
  finishTrigger() const {
    return finishTrigger_;
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<CarCollision>> collisionEnters() const {
    return _collisionEnters;
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<CarCollision>> collisionEnterStays() const {
    return _collisionEnterStays;
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
  onFixedUpdate() const {
    return _onFixedUpdate;
  }
  void invokeOnFixedUpdate();

  void setMaterial(std::shared_ptr<engine::Material> material);
  void restoreMaterial();
  void setGravityScale(float gravity);

  // The first T under the look, else under the main body; the error names the type and the car.
  template <class T>
  com::quillbeam::WrenLib::Functional::Either<std::string, T*> getComponentInCar() const {
    if (auto* look = lookObject())
      if (auto* t = look->template getComponentInChildren<T>())
        return decltype(getComponentInCar<T>())::Right(t);
    if (auto* b = bodyObject())
      if (auto* t = b->template getComponentInChildren<T>())
        return decltype(getComponentInCar<T>())::Right(t);
    return decltype(getComponentInCar<T>())::Left(missingComponentText(typeid(T).name()));
  }

  void fields(engine::FieldVisitor& v) override;

  // --- editor fields --------------------------------------------------------------------------------------
  com::quillbeam::WrenLib::stage_serialization::StageOptionFloat spritesScale;
  com::quillbeam::WrenLib::stage_serialization::StageOptionVector2 spritesOffset;
  bool _canRevive = true;
  engine::Handle<engine::Rigidbody2D> _body;
  engine::Handle<engine::Transform> centerOfMass;
  RocketBoostComponentOption _maybeRocketBoostComponent;
  std::vector<engine::Handle<CarAnimationBase>> carAnimations;

  // --- run time -------------------------------------------------------------------------------------------
  bool flippedOver = false;
  bool lost = false;
  bool materialChanged = false;
  DriveMode driveModeForSounds = DriveMode::Nothing;
  // Physics steps since a wheel last touched something, and when that was (physics clock).
  int framesSinceLastWheelCollision = 0;
  float lastWheelCollision = 0.0f;

 protected:
  void baseFields(engine::FieldVisitor& v);
  // Every rigid body under the car's object (active ones).
  std::vector<engine::Rigidbody2D*> bodies() const;
  void setMaterialInner(const std::shared_ptr<engine::Material>& material);
  engine::SceneObject* lookObject() const;
  engine::SceneObject* bodyObject() const;
  std::string missingComponentText(const char* typeName) const;

  bool _wheelPositionsLocked = false;
  bool realPlayer_ = false;
  std::shared_ptr<engine::Material> originalMaterial;
  com::quillbeam::WrenLib::Functional::Option<PlayerCar> maybePlayerCar_;
  std::shared_ptr<CarAudioPlayer> maybeCarAudioPlayer_;

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<engine::Handle<engine::Collider2D>>> carTrigger_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<engine::Handle<engine::Collider2D>>>
      finishTrigger_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<CarCollision>> _collisionEnters;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<CarCollision>> _collisionEnterStays;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      _onFixedUpdate;
};

std::span<const engine::EnumEntry> enumEntries(BaseCar::DriveMode);
const char* toString(BaseCar::DriveMode m);
const char* toString(BaseCar::WheelieState s);

// Layer indices the cars use.
namespace CarLayers {
inline constexpr int Default = 0;
inline constexpr int Wheel = 8;
inline constexpr int Body = 9;
inline constexpr int BikerCage = 15;
inline constexpr int Enemy = 16;
inline constexpr int EnemyWheel = 17;
inline constexpr int Terrain = 18;
inline constexpr int NoCollisions = 24;
inline constexpr std::uint32_t bit(int layer) {
  return 1u << static_cast<unsigned>(layer);
}
}  // namespace CarLayers

}  // namespace Assets::Code::Cars
