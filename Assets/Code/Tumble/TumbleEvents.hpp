#pragma once

// The runner levels' two scripted actions: change the hero's run speed, and kill the hero.

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"

namespace Assets::Code::Tumble {

// Sets the runner hero's run speed (units per second, never negative).
class TumbleEventChangeSpeed final : public modules::code_events::Events::CodeEvent {
 public:
  float speed = 0;

  void onEvent() override;
  void resetSpeed();
  void Reset() override;
  void fields(engine::FieldVisitor& v) override;
};

// Starts the runner hero's death through its HUD, which hands it to the run after its delay.
class TumbleEventDeath final : public modules::code_events::Events::CodeEvent {
 public:
  void onEvent() override;
  void fields(engine::FieldVisitor&) override {}
};

}  // namespace Assets::Code::Tumble
