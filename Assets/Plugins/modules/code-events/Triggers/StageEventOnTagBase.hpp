#pragma once
// Contact triggers filtered by the other object's tag or layer. Once-only by default; the fired flag is
// never cleared during a scene, and disabling the component only suppresses firing.

#include <cstdint>
#include <string>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"

namespace Assets::modules::code_events::Triggers {

using Events::CodeEvents;
using Events::CodeEventsSceneObject;

// The tag triggers: no editor event, and they fire (setting `triggered`) even with empty arrays.
class StageEventOnTagBase : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  std::string tag;
  bool onlyOnce = true;
  CodeEvents codeEvents;
  CodeEventsSceneObject codeEventsSceneObject;
  bool triggered = false;

  void triggerEvent(engine::SceneObject& other);
  void fields(engine::FieldVisitor& v) override;
};

class StageEventOnTagCollisionEnter final : public StageEventOnTagBase {
 public:
  void onCollisionEnter2D(const engine::Collision2D& c) override { triggerEvent(c.sceneObject()); }
};
class StageEventOnTagCollisionExit final : public StageEventOnTagBase {
 public:
  void onCollisionExit2D(const engine::Collision2D& c) override { triggerEvent(c.sceneObject()); }
};
class StageEventOnTagTriggerEnter final : public StageEventOnTagBase {
 public:
  void onTriggerEnter2D(engine::Collider2D& other) override { triggerEvent(other.sceneObject()); }
};
class StageEventOnTagTriggerExit final : public StageEventOnTagBase {
 public:
  void onTriggerExit2D(engine::Collider2D& other) override { triggerEvent(other.sceneObject()); }
};

// The layer triggers: they need a code event or an editor event to run, or they ignore contacts.
class StageEventOnTriggerLayerBase : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  std::uint32_t layerMask = 0;
  bool onlyOnce = true;
  CodeEvents codeEvents;
  CodeEventsSceneObject codeEventCollision;
  engine::EditorEvent stageEvent;
  bool triggered = false;

  void triggerEvent(engine::Collider2D& other) { triggerEvent(other.sceneObject()); }
  void triggerEvent(engine::SceneObject& other);
  void fields(engine::FieldVisitor& v) override;
};

class StageEventOnTriggerEnterLayer final : public StageEventOnTriggerLayerBase {
 public:
  void onTriggerEnter2D(engine::Collider2D& other) override { triggerEvent(other); }
};

class StageEventOnTriggerTag final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  std::string tag;
  bool onlyOnce = true;
  CodeEvents codeEvents;
  CodeEventsSceneObject codeEventCollision;
  engine::EditorEvent stageEvent;
  bool triggered = false;

  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

class StageEventOnCollisionLayer final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  std::uint32_t layerMask = 0;
  bool onlyOnce = true;
  CodeEvents codeEvent;
  CodeEventsSceneObject codeEventCollision;
  engine::EditorEvent stageEvent;
  bool triggered = false;

  void onCollisionEnter2D(const engine::Collision2D& c) override;
  void fields(engine::FieldVisitor& v) override;
};

// Fires on the `counter`-th matching collision and never again (never with a counter of 0 or less).
class StageEventOnCollisionLayerWithCounter final
    : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  std::uint32_t layerMask = 0;
  std::int32_t counter = 1;
  CodeEvents codeEvents;
  CodeEventsSceneObject codeEventCollision;
  engine::EditorEvent stageEvent;
  bool triggered = false;

  void onCollisionEnter2D(const engine::Collision2D& c) override;
  void fields(engine::FieldVisitor& v) override;
};

inline bool layerInMask(std::uint32_t mask, int layer) {
  return layer >= 0 && layer < 32 && (mask & (std::uint32_t{1} << layer)) != 0;
}

}  // namespace Assets::modules::code_events::Triggers
