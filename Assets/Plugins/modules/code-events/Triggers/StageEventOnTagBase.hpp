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

// What the layer-style triggers share: they need a code event or an editor event to run, or they ignore
// contacts; firing sets `triggered`, runs the code events, the scene-object events with the other object,
// then the editor event.
class LayerStyleTrigger : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  bool onlyOnce = true;
  CodeEvents codeEvents;
  CodeEventsSceneObject codeEventCollision;
  engine::EditorEvent stageEvent;
  bool triggered = false;

 protected:
  bool hasSomethingToRun() const { return stageEvent.present() || !codeEvents.empty(); }
  void fire(engine::SceneObject& other);
  // The shared fields after the trigger's own filter field; `codeEventsName` is the data name of the array.
  void sharedFields(engine::FieldVisitor& v, const char* codeEventsName, bool withOnlyOnce = true);
};

class StageEventOnTriggerLayerBase : public LayerStyleTrigger {
 public:
  std::uint32_t layerMask = 0;
  void triggerEvent(engine::Collider2D& other) { triggerEvent(other.sceneObject()); }
  void triggerEvent(engine::SceneObject& other);
  void fields(engine::FieldVisitor& v) override;
};

class StageEventOnTriggerEnterLayer final : public StageEventOnTriggerLayerBase {
 public:
  void onTriggerEnter2D(engine::Collider2D& other) override { triggerEvent(other); }
};

class StageEventOnTriggerTag final : public LayerStyleTrigger {
 public:
  std::string tag;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

// Its code-event array is named "codeEvent" in data.
class StageEventOnCollisionLayer final : public LayerStyleTrigger {
 public:
  std::uint32_t layerMask = 0;
  void onCollisionEnter2D(const engine::Collision2D& c) override;
  void fields(engine::FieldVisitor& v) override;
};

// Fires on the `counter`-th matching collision and never again (never with a counter of 0 or less).
class StageEventOnCollisionLayerWithCounter final : public LayerStyleTrigger {
 public:
  std::uint32_t layerMask = 0;
  std::int32_t counter = 1;
  void onCollisionEnter2D(const engine::Collision2D& c) override;
  void fields(engine::FieldVisitor& v) override;
};

inline bool layerInMask(std::uint32_t mask, int layer) {
  return layer >= 0 && layer < 32 && (mask & (std::uint32_t{1} << layer)) != 0;
}

}  // namespace Assets::modules::code_events::Triggers
