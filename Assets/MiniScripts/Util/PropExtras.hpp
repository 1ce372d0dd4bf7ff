#pragma once
// More behaviours of level props: turning towards the camera or a target, random durations, rigs and wind
// sprites picked when created, a terrain look shared with other terrains, and the flying dragon car
// prototype that shoots while it lives.

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Code/LevelEffects/GlideAnimation.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace Assets::MiniScripts::Util {

using PropBehaviour = com::quillbeam::WrenLib::Components::WrenComponentBehaviour;

// The rotation that turns local +z towards `forward`, keeping local +y as near to `up` as it can.
engine::Quaternion lookRotation(engine::Vector3 forward, engine::Vector3 up = engine::Vector3::up());
// Turns `t` so that its +z points at the world point `target` (nothing when they coincide).
void lookAt(engine::Transform& t, engine::Vector3 target);

// Faces the main camera once a level run exists; the locked axes then take their set angles.
class Billboard final : public PropBehaviour {
 public:
  engine::Vector3 lockRotation;
  bool lockX = false, lockY = false, lockZ = false;

  void awake() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Handle<engine::Camera> camera_;
};

// Turns `lookingObject` every frame, while the run has a car, towards the car's main body or `lookAt`.
class TransformLookAt final : public PropBehaviour {
 public:
  enum class TargetType : std::int32_t { Transform = 0, Player = 1 };
  TargetType targetType = TargetType::Transform;
  engine::Handle<engine::Transform> lookingObject;
  engine::Handle<engine::Transform> lookAt;

  void update() override;
  // A transform, or a scene object's transform.
  void ChangeTarget(engine::Object* target);
  void fields(engine::FieldVisitor& v) override;
};

// Gives each listed tween animation its own random duration in [from, to] when created.
class RandomGlideDuration final : public PropBehaviour {
 public:
  std::vector<engine::Handle<Assets::Code::LevelEffects::GlideAnimation>> animations;
  float from = 1, to = 1;

  void awake() override;
  void fields(engine::FieldVisitor& v) override;
};

// The rig on its object gets one of `dataAsset` when created.
class RandomSkeletonData final : public PropBehaviour {
 public:
  std::vector<std::shared_ptr<engine::SkeletonData>> dataAsset;

  void awake() override;
  void fields(engine::FieldVisitor& v) override;
};

// The wind-swayed sprite on its object gets one of `sprites` when created.
class RandomWindySprite final : public PropBehaviour {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> sprites;

  void awake() override;
  void fields(engine::FieldVisitor& v) override;
};

// Before its first frame, the listed terrains take the look of the terrain on its object (they rebuild
// when they next would; their colliders stay).
class ChangeOtherTerraMaterials final : public PropBehaviour {
 public:
  std::vector<engine::Handle<engine::Terrain2D>> terrains;

  void start() override;
  void fields(engine::FieldVisitor& v) override;
};

// A drawing aid of the editor; the game only keeps its colour.
class DrawBoxCollider2DInInspector final : public PropBehaviour {
 public:
  engine::Color drawColor = engine::Color::green();
  void fields(engine::FieldVisitor& v) override { v.field("drawColor", drawColor); }
};

// The dragon car's shooting point (its transform) and the flash played before each shot.
class DragonCarPrototypeBindings final : public PropBehaviour {
 public:
  engine::Handle<engine::ParticleSystem> prefireParticles;
  void fields(engine::FieldVisitor& v) override { v.field("prefireParticles", prefireParticles); }
};

// A flying car driven by the up and down arrow keys at a steady forward speed, shooting the current kind of
// bullet every `bulletShootDelay` seconds for as long as it lives.
class DragonCarPrototype final : public PropBehaviour {
 public:
  engine::Handle<engine::Rigidbody2D> carBody;
  float forceVertical = 5;
  float forceRight = 5;
  std::vector<engine::Handle<engine::Template>> bullets;
  float bulletShootDelay = 0.5f;
  std::int32_t currentBullet = 0;

  void start() override;
  void fixedUpdate() override;
  // Moves to a later (or earlier) kind of bullet; an amount that leaves the list does nothing.
  void AddBulletUpgrade(std::int32_t amount);
  void fields(engine::FieldVisitor& v) override;

  // One shot now (the firing loop's body).
  void shoot();

 private:
  static engine::Steps fire(engine::Handle<DragonCarPrototype> self);
  engine::Handle<DragonCarPrototypeBindings> bindings_;
};

void registerPropExtrasTypes();

}  // namespace Assets::MiniScripts::Util
