#pragma once
// Code events that copy object templates into the scene: debris when something breaks, collectibles,
// bodies thrown with a force, random decorations.
//
// A template is a template asset or a scene object to copy. Every copy is made at its place with the
// identity rotation, as a root of the event's scene; re-parenting afterwards keeps the copy's world
// position, rotation and scale. Counts are drawn from the engine's global random source; note that the
// three generations of events read their count bounds differently (see each class). An empty template
// list, or a missing template or position, spawns nothing and logs a warning naming the event.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Collection/Seq.hpp"
#include "Assets/Vendor/WrenLib/Data/URange.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Assets::modules::code_events::Events {

using SpawnTemplate = engine::Handle<engine::Object>;
using SpawnTemplates = std::vector<SpawnTemplate>;

// A copy of `tmpl` at `position` with the identity rotation, as a root of `scene`; null when the template
// is missing or fails to build.
engine::SceneObject* spawnCopy(const SpawnTemplate& tmpl, engine::Scene& scene, engine::Vector3 position);

// The shared settings of the two current spawn events.
struct SpawnEventData {
  SpawnTemplates toSpawn;
  // Number of copies, both bounds included.
  com::quillbeam::WrenLib::Data::URange countToSpawnRange{1, 1};
  com::quillbeam::WrenLib::stage_serialization::StageOptionVector3 customScale;
  // Half extents of a box around the target in which each copy is placed at random.
  com::quillbeam::WrenLib::stage_serialization::StageOptionVector3 maxRandomOffset;
  com::quillbeam::WrenLib::stage_serialization::StageOptionTransform inheritRotation;

  // Spawns the copies in `scene`; `target` is asked once per copy. Answers the copies.
  std::vector<engine::SceneObject*> invoke(engine::Scene& scene, engine::Transform* parent,
                                           const std::function<engine::Vector3()>& target) const;
  void fields(engine::FieldVisitor& v);
};

class SpawnEvent final : public CodeEvent {
 public:
  SpawnEventData spawnData;
  engine::Handle<engine::Transform> targetPosition;
  com::quillbeam::WrenLib::stage_serialization::StageOptionTransform parentOpt;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// The first generation. The count is a real number drawn from [from, to]; one copy is made for each whole
// i >= 0 below it (0 gives none, (0, 1] one, (1, 2] two, ...).
class SpawnLegacy final : public CodeEvent {
 public:
  SpawnTemplate toSpawn;
  std::uint32_t countToSpawnFrom = 1;
  std::uint32_t countToSpawnTo = 1;
  bool scaleSpawnedObject = false;
  float scaleTo = 1;
  bool inheritRotation = false;
  bool inObject = false;
  com::quillbeam::WrenLib::stage_serialization::StageOptionVector3 inArea;
  engine::Handle<engine::Transform> position;
  void onEvent() override;
  // Editor check: the upper bound is raised to the lower one.
  void onValidate();
  void fields(engine::FieldVisitor& v) override;
};

// Counts from `counToSpawnFrom` to `counToSpawnTo`, upper bound excluded.
class RandomSpawn final : public CodeEvent {
 public:
  SpawnTemplates toSpawn;
  std::int32_t counToSpawnFrom = 1;
  std::int32_t counToSpawnTo = 1;
  bool scaleSpawnedObject = false;
  float scaleTo = 1;
  bool inObject = false;
  engine::Handle<engine::Transform> position;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// Goes through its pool in shuffled passes, so no template repeats before every one was used in the pass.
class RandomSpawnOnlyOnce final : public CodeEvent {
 public:
  struct SpawnInfo {
    bool inObject = false;
    bool scaleObject = false;
    float scale = 1;
    engine::Handle<engine::Transform> position;
    void fields(engine::FieldVisitor& v);
  };
  SpawnTemplates objectPool;
  std::vector<SpawnInfo> spawnTimes;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  // Made on first use, from a generator seeded with the time.
  std::optional<com::quillbeam::WrenLib::Collection::Seq<SpawnTemplate>> sequence_;
  com::quillbeam::WrenLib::Collection::Seq<SpawnTemplate>::iterator randomized_;
};

class RandomSpawnSpecific final : public CodeEvent {
 public:
  struct SpecifiedObject {
    SpawnTemplates toSpawn;
    std::int32_t counToSpawnFrom = 1;
    std::int32_t counToSpawnTo = 1;
    bool inObject = false;
    engine::Handle<engine::Transform> position;
    void fields(engine::FieldVisitor& v);
  };
  std::vector<SpecifiedObject> objects;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// Throws a copy of a body template along the x axis of `position`'s rotation.
class SpawnBodyWithForce final : public CodeEvent {
 public:
  SpawnTemplate go;
  engine::Handle<engine::Transform> position;
  engine::ForceMode2D forceMode = engine::ForceMode2D::Force;
  float forceFrom = 0;
  float forceTo = 0;
  bool inheritRotation = false;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// The copy shows the sprite this event's own object shows now.
class SpawnInheriteSprite final : public CodeEvent {
 public:
  SpawnTemplate toSpawn;
  bool inObject = false;
  engine::Handle<engine::Transform> position;
  void awake() override;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Handle<engine::SpriteRenderer> _sr;
};

}  // namespace Assets::modules::code_events::Events

namespace Assets::modules::code_events::EventsSceneObject {

// The parent override: absent, no parent; present with a transform, that one; present without, the
// object handed to the event.
class StageOptionParent final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<engine::Transform>> {
 public:
  using StageOption::StageOption;
};

struct StageOptionParentOverride {
  bool _isSome = false;
  StageOptionParent _value;
  void fields(engine::FieldVisitor& v) {
    v.field("_isSome", _isSome);
    v.field("_value", _value);
  }
};

class SpawnEvent final : public Events::CodeEventSceneObject {
 public:
  Events::SpawnEventData spawnData;
  StageOptionParentOverride parent;
  // Each copy at a random point of the other object's collider box.
  bool spawnOnCollidingObject = false;
  engine::Handle<engine::Transform> targetPosition;
  void onEvent(engine::SceneObject& obj) override;
  void fields(engine::FieldVisitor& v) override;
};

// Counts from `counToSpawnFrom` to `counToSpawnTo`, upper bound excluded.
class SpawnLegacy final : public Events::CodeEventSceneObject {
 public:
  Events::SpawnTemplate toSpawn;
  std::int32_t counToSpawnFrom = 1;
  std::int32_t counToSpawnTo = 1;
  float scaleTo = 1;
  bool scaleSpawnedObject = false;
  bool inheritRotation = false;
  bool inObject = false;
  bool inCollidingObject = false;
  // Wins over `inObject` when both are set.
  bool parentCollidingObject = false;
  engine::Handle<engine::Transform> position;
  void onEvent(engine::SceneObject& obj) override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::modules::code_events::EventsSceneObject
