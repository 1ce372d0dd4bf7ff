#pragma once
// Small components that level scenes and the HUD use directly: named level events, a sound played when
// the car touches a trigger, the HUD back button's code events, a rotation setter and a line texture
// scroller.

#include <cstdint>
#include <memory>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayer.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIDownUpForwarder.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/LineRenderer.hpp"

namespace Assets::MiniScripts {

class SimpleLevelEvents final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  enum class Event : std::int32_t { Fire = 0, Elevator = 1, BehindTheWalls = 2 };

  // One stream for the whole program.
  static const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Event>>& onEvent();
  // For editor-set events, which pass the event as its number. Numbers outside the enumeration are
  // refused (logged) rather than pushed as values no listener knows.
  void emitEvent(std::int32_t evt);
};

// Plays its sound where a car body entered the trigger; with `onlyOnce`, only the first time.
class SoundEffectOnTrigger final : public modules::module_sounds::SoundEffectPlayer {
 public:
  bool onlyOnce = false;
  bool triggered = false;

  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

class BackButton final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIDownUpForwarder> button;
  modules::code_events::Events::CodeEvents _buttonPressed;
  modules::code_events::Events::CodeEvents _buttonReleased;

  const modules::code_events::Events::CodeEvents& buttonPressed() const { return _buttonPressed; }
  const modules::code_events::Events::CodeEvents& buttonReleased() const { return _buttonReleased; }
  void fields(engine::FieldVisitor& v) override;
};

class ChangeRotation final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  float x = 0, y = 0, z = 0;

  void ChangeRotationOfThisObject();
  void ChangeRotationR() { ChangeRotationOfThisObject(); }
  void fields(engine::FieldVisitor& v) override;
};

// Scrolls the line's texture sideways at `speed` texture widths per second of game time.
class LineRendererOffsetAnimator final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<engine::LineRenderer> lineRenderer;
  float speed = 0;

  void update() override;
  void fields(engine::FieldVisitor& v) override;
};

void registerLevelComponentsTypes();

}  // namespace Assets::MiniScripts
