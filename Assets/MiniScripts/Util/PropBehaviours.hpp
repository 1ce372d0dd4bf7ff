#pragma once
// Small behaviours that decorate and animate level props: move, toggle, cap or push bodies, ignore
// collisions, spin at a random speed and run events when destroyed.

#include <memory>
#include <string>
#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/StageEventOnTagBase.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/terrain/Terrain2D.hpp"
#include "engine/terrain/TerrainPath.hpp"

namespace Assets::MiniScripts::Util {

using Behaviour = com::quillbeam::WrenLib::Components::WrenComponentBehaviour;
using Assets::modules::code_events::Events::CodeEvents;

class ChangePosition final : public Behaviour {
 public:
  engine::Handle<engine::Transform> objectToMove;
  void MoveToPosition(const engine::Transform& target);
  void fields(engine::FieldVisitor& v) override;
};

class ToggleEvent final : public Behaviour {
 public:
  CodeEvents first;
  CodeEvents second;
  bool toggled = false;
  // Runs `first` when it was off, `second` when it was on.
  void DoToggleEvent();
  bool Toggle() { return toggled = !toggled; }
  void fields(engine::FieldVisitor& v) override;
};

// An upper cap on each velocity axis of the body on its object.
class RigidBody2DLimitVelocity final : public Behaviour {
 public:
  engine::Vector2 velocityLimit;
  void start() override;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Handle<engine::Rigidbody2D> rb_;
};

// Pushes the body on its object every physics step; with `limitVelocity` each axis is then kept from
// going past its limit (below a negative one, above a zero or positive one).
class RigidBody2DMove final : public Behaviour {
 public:
  engine::ForceMode2D mode = engine::ForceMode2D::Force;
  engine::Vector2 move;
  bool limitVelocity = false;
  engine::Vector2 velocity;
  void start() override;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Handle<engine::Rigidbody2D> rb_;
};

class Rigidbody2DChangeVelocity final : public Behaviour {
 public:
  std::vector<engine::Handle<engine::Rigidbody2D>> bodies;
  engine::Vector2 velocity;
  void onEnable() override;
  void fields(engine::FieldVisitor& v) override;
};

class IgnoreCollision final : public Behaviour {
 public:
  struct Colliders {
    engine::Handle<engine::Collider2D> collider1;
    engine::Handle<engine::Collider2D> collider2;
    bool ignore = false;
    void fields(engine::FieldVisitor& v);
  };
  std::vector<Colliders> colliders;
  void onEnable() override;
  void fields(engine::FieldVisitor& v) override;
};

class RandomRotateAnimation final : public Behaviour {
 public:
  enum class Space : std::int32_t { World = 0, Self = 1 };
  engine::Vector3 startRotation;
  engine::Vector3 endRotation;
  Space space = Space::Self;
  // Degrees per second per axis, drawn on the first frame.
  engine::Vector3 speed;
  void start() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;
};

class StageEventOnDestroy final : public Behaviour {
 public:
  CodeEvents codeEvents;
  engine::EditorEvent stageEvent;
  void onDestroy() override;
  void fields(engine::FieldVisitor& v) override;
};

// Collisions between the colliders of every pair of these with the same `ID` are ignored.
class IgnoreCollisionsByID final : public Behaviour {
 public:
  std::string ID;
  engine::Handle<engine::Collider2D> coll;
  void onEnable() override;
  void fields(engine::FieldVisitor& v) override;
};

// One random index for all packs, so matching parts (a roof and its chimney) are picked together.
class RandomSpriteMultiple final : public Behaviour {
 public:
  struct SpritePack {
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    std::vector<std::shared_ptr<engine::Sprite>> spriteToAssign;
    void fields(engine::FieldVisitor& v);
  };
  std::vector<SpritePack> spritePacks;
  void start() override;
  void fields(engine::FieldVisitor& v) override;
};

// Reverses the order of the points of the path on its object.
class SwapPlacesTerraPath final : public Behaviour {
 public:
  void SwapCordinates();
};

// Scatters copies of decorations along a path at random spacing; bigger copies sit further back, so
// they read as nearer in the parallax.
class ParalaxGOSpawner final : public Behaviour {
 public:
  engine::Handle<engine::TerrainPath> pathToSpawnOn;
  std::vector<engine::Handle<engine::Template>> objectPool;
  engine::Vector3 randomRotationFrom;
  engine::Vector3 randomRotationTo;
  float spawnScaleFrom = 1;
  float spawnScaleTo = 3;
  float distanceMin = 2.5f;
  float distanceMax = 20;
  float randomZoffsetTo = 2;

  void awake() override;
  // The depth behind the spawner for a copy of scale `scale` (0 when the scale range is empty).
  float calculateZOffset(float scale) const;
  void fields(engine::FieldVisitor& v) override;

 private:
  void spawnAt(engine::Vector2 p);
};

// The layer trigger, fired when a body leaves the trigger instead of when it enters.
class StageEventOnTriggerExitLayer final
    : public Assets::modules::code_events::Triggers::StageEventOnTriggerLayerBase {
 public:
  void onTriggerExit2D(engine::Collider2D& other) override { triggerEvent(other); }
};

// Tints the whole skeleton on its first frame.
class RigColor final : public Behaviour {
 public:
  engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
  engine::Color color = engine::Color::white();
  void start() override;
  void fields(engine::FieldVisitor& v) override;
};

// `ChangeShader` gives the renderer on its object a material of its own with `shader`.
class ChangeMaterialShader final : public Behaviour {
 public:
  std::shared_ptr<engine::Shader> shader;
  void start() override;
  void ChangeShader();
  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Handle<engine::Renderer> renderer_;
};

// Keeps the path terrain on its object in the colour of a sprite renderer.
class TerraTerrainColorFromSprite final : public Behaviour {
 public:
  enum class UpdateType : std::int32_t { None = 0, FixedUpdate = 1, Update = 2 };
  UpdateType update_ = UpdateType::None;
  engine::Handle<engine::SpriteRenderer> colorFromSprite;
  engine::Color startColor;

  void awake() override;
  void onEnable() override { fromSprite(); }
  void update() override;
  void fixedUpdate() override;
  void ChangeColor(engine::Color c);
  void RestoreColor() { ChangeColor(startColor); }
  void fields(engine::FieldVisitor& v) override;

 private:
  void fromSprite();
  engine::Handle<engine::Terrain2D> terrain_;
};

void registerPropBehavioursTypes();

}  // namespace Assets::MiniScripts::Util
