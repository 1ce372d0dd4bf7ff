#pragma once
// Scripts of two level themes. Prehistoric: fog changes and random mirroring of decorations. Zombie race:
// sprite animation, fading particles, spawning and pushing on contact, skeletal animation variety, and a
// small health system shared by the player's props and one for monsters.
//
// Layer masks have one bit per layer of the contacting object; tags compare exactly. Random draws use the
// engine's global source.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/GlobalFog.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace Assets::Textures::Props::Prehistoric::miniScripts {

using Behaviour = com::quillbeam::WrenLib::Components::WrenComponentBehaviour;
using FogMode = com::quillbeam::WrenLib::Tween::fun_tween::GlobalFog::Mode;

class EditFogColor final : public Behaviour {
 public:
  float duration = 0;
  engine::Color color = engine::Color::gray();
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0, startFog = 0, endFog = 0;

  void onTriggerEnter2D(engine::Collider2D& other) override;
  void SetFogColor();
  // Mode, density, start and end at once.
  void SetGlobalFog();
  // From the current fog colour to `color` over `seconds` of game time.
  void ColorTween(float seconds);
  void ColorTweenWithDuration() { ColorTween(duration); }
  // Start, end and density together to their targets; the mode stays.
  void FogModeTween(float seconds);
  void setDuration(float seconds) { duration = seconds; }
  void fields(engine::FieldVisitor& v) override;
  static void editorMethods(engine::EditorMethodTable<EditFogColor>& m);

 private:
  engine::Steps colorRoutine(engine::Color from, float seconds);
  engine::Steps fogRoutine(float start, float end, float density, float seconds);
  std::shared_ptr<engine::Routine> colorTween_, fogTween_;
};

// On its first frame, with probability `percentage`, mirrors the object across x (FlipX) or y (FlipY).
class ToggleAnimation final : public Behaviour {
 public:
  enum class FlipType : std::int32_t { None = 0, FlipX = 1, FlipY = 2 };
  FlipType randomFlipType = FlipType::None;
  float percentage = 0.5f;
  void start() override;
  // 180 degrees about the local y axis.
  void ToggleX();
  // 180 degrees about the local x axis.
  void ToggleY();
  void fields(engine::FieldVisitor& v) override;
  static void editorMethods(engine::EditorMethodTable<ToggleAnimation>& m);
};

}  // namespace Assets::Textures::Props::Prehistoric::miniScripts

namespace Assets::Textures::Props::Zombie_Race::miniScripts {

using Behaviour = com::quillbeam::WrenLib::Components::WrenComponentBehaviour;
using Assets::modules::code_events::Events::CodeEvents;

inline bool inMask(std::uint32_t mask, int layer) {
  return layer >= 0 && layer < 32 && (mask & (std::uint32_t{1} << layer)) != 0;
}

class AnimateSprites final : public Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  float seconds = 0.2f;
  float savedTime = 0;
  std::size_t ind = 0;
  void awake() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Handle<engine::SpriteRenderer> sr_;
};

// Fades the start colour of the particle system on its object over the system's duration.
class ChangeParticleStartColorOverTime final : public Behaviour {
 public:
  void onEnable() override;
  void update() override;

 private:
  engine::Handle<engine::ParticleSystem> ps_;
  float time = 0;
  float savedTime = 0;
};

class DestroyCollidingObjects final : public Behaviour {
 public:
  std::uint32_t layerMask = 0;
  void onCollisionEnter2D(const engine::Collision2D& collision) override;
  void fields(engine::FieldVisitor& v) override { v.field("layerMask", layerMask); }
};

class OnTriggerTagSpawn final : public Behaviour {
 public:
  bool onlyOnce = true;
  bool onCollidingObject = false;
  // Each copy's x at random within the collider's width.
  bool RandomXInCol = false;
  std::string tagMask;
  std::vector<engine::Handle<engine::Object>> objectToSpawn;
  bool triggered = false;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

class RandomForceOnCollision final : public Behaviour {
 public:
  std::uint32_t layerMask = 0;
  bool inheritVelocity = false;
  float velocityMultiplierX = 1, velocityMultiplierY = 1;
  engine::Vector2 movementFrom, movementTo;
  float torqueFrom = 0, torqueTo = 0;
  void awake() override;
  void onCollisionEnter2D(const engine::Collision2D& collision) override;
  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Handle<engine::Rigidbody2D> rb_;
};

class RigChangeAnimationOnEnable final : public Behaviour {
 public:
  engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
  std::vector<std::string> animationNames;
  void onEnable() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Steps nextFrame(engine::Handle<engine::SkeletonAnimation> anim);
};

class RigRandomTimeScale final : public Behaviour {
 public:
  engine::Vector2 random{0.8f, 1.2f};
  void awake() override;
  void onEnable() override;
  void fields(engine::FieldVisitor& v) override { v.field("random", random); }

 private:
  engine::Handle<engine::SkeletonAnimation> anim_;
};

// A monster's hit points: one point per accepted touch, at most one per `delayBeetwenHits` seconds.
class MonsterHealth final : public Behaviour {
 public:
  std::int32_t startingHp = 3;
  std::uint32_t layerMask = 0;
  float delayBeetwenHits = 0.5f;
  bool alsoUseTags = false;
  std::string tagMask = "Untagged";
  bool destroyAfterDeath = false;
  float destroyAfter = 0;
  CodeEvents onTakeDamageEvent, onDeathEvent;
  engine::EditorEvent onTakeDamage, onDeath;

  void awake() override;
  void onCollisionEnter2D(const engine::Collision2D& collision) override { touched(collision.sceneObject()); }
  void onTriggerEnter2D(engine::Collider2D& other) override;
  std::int32_t hp() const { return _hp ? _hp->value() : startingHp; }
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>>& hpRx() const { return _hp; }
  void fields(engine::FieldVisitor& v) override;

 private:
  void touched(engine::SceneObject& other);
  engine::Steps destroyLater();
  float savedTime = 0;
  bool deathTriggered = false;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>> _hp;
};

// Sprite i shows while the monster has more than `onHpDisable[i]` hit points.
class MonsterHealthBarController final : public Behaviour {
 public:
  std::vector<engine::Handle<engine::SpriteRenderer>> sprites;
  std::vector<std::int32_t> onHpDisable;
  void awake() override;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Handle<MonsterHealth> mh_;
};

// Runs its events once, the first time the monster's hit points reach `hp`.
class MonsterHealthOnHp final : public Behaviour {
 public:
  std::int32_t hp = 0;
  CodeEvents codeEvents;
  engine::EditorEvent onHp;
  void start() override;
  void onDestroy() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription> subscription;
};

}  // namespace Assets::Textures::Props::Zombie_Race::miniScripts

namespace Assets::Textures::Props::Zombie_Race::miniScripts::Health_manager {

using Behaviour = com::quillbeam::WrenLib::Components::WrenComponentBehaviour;

// The player's health in this theme, shared by every health prop of the program.
struct HealthManager {
  std::int32_t health = 0;
  bool hit = false;
  // Made by the first Health; null before.
  static std::shared_ptr<HealthManager>& cur();
};

class Health final : public Behaviour {
 public:
  std::int32_t hp = 0;
  engine::EditorEvent eventOnHpLoss, eventToDie;
  void awake() override;
  void fixedUpdate() override;
  void onRevive();
  void fields(engine::FieldVisitor& v) override;
  static void editorMethods(engine::EditorMethodTable<Health>& m);

 private:
  std::int32_t maxHp = 0;
  bool triggered = false;
};

// Changes the shared health on a collision, at most once per shared delay.
class ChangingHealth final : public Behaviour {
 public:
  std::uint32_t layerMask = 0;
  std::int32_t hpToChange = 1;
  float Delay = 1.5f;
  // Shared by every ChangingHealth and ChangingHealthTrigger.
  static float& delay();
  static float& savedTime();
  static void resetForTests();
  void onCollisionEnter2D(const engine::Collision2D& collision) override;
  void fields(engine::FieldVisitor& v) override;
};

// As ChangingHealth, for a trigger; it keeps the shared delay as the last ChangingHealth set it.
class ChangingHealthTrigger final : public Behaviour {
 public:
  std::uint32_t layerMask = ~std::uint32_t{0};
  std::int32_t hpToChange = 1;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

class OnHealthEvent final : public Behaviour {
 public:
  std::int32_t hp = 0;
  engine::EditorEvent evt;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  bool triggered = false;
};

}  // namespace Assets::Textures::Props::Zombie_Race::miniScripts::Health_manager
