#pragma once
// TestingShortcuts: the developer keyboard shortcuts of a developer build. Hold S for 5 times game speed,
// D for twice (both: 10 times); releasing M hides or shows the level run's HUD. Off unless the developer
// setting `enabled` is on; made once by `init` and kept across scene loads.

#include <memory>

#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"
#include "engine/core/Component.hpp"

namespace Assets::Code::LevelEffects {

class TestingShortcuts : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "Testing Shortcuts";

  // The developer setting (a command-line flag of the game); off by default.
  static bool& enabled();
  // With `enabled`: the "Testing Shortcuts" object with this component, surviving scene loads (nullptr
  // otherwise, or without an engine).
  static TestingShortcuts* init();

  // Whether the current run's HUD is shown (false without a run); setting it without a run does nothing.
  static bool playUiEnabled();
  static void setPlayUiEnabled(bool value);
  static void togglePlayUIEnabled();

  TestingShortcuts();
  std::shared_ptr<com::quillbeam::WrenLib::Components::TimeScaleMultiplier> five, two;

  void update() override;
  void onDestroy() override;
};

}  // namespace Assets::Code::LevelEffects
