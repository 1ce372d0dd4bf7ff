#pragma once
// PerformanceTest: a developer bar at the top-left corner that shows how long the longest physics step
// since the last draw took, 100 pixels per millisecond, green up to 1 ms turning red at 2 ms. Off unless
// the developer setting `enabled` is on; made once by `init` on an object "Performance" kept across scene
// loads.

#include <optional>
#include <string>

#include "engine/core/Color.hpp"
#include "engine/core/Rect.hpp"
#include "engine/ui/ImmediateGui.hpp"

namespace Assets::Code {

class PerformanceTest : public engine::GUIBehaviour {
 public:
  static bool& enabled();
  static PerformanceTest* init();

  bool physicsStarted = false;
  int physicsStep = 0;
  float physicsStart = 0;  // real seconds since start-up
  float lastDiff = 0;      // seconds
  bool startedRecording = false;

  void start() override;
  void fixedUpdate() override { beginPhysics(); }
  void onGUI() override;

  void beginPhysics();
  void endPhysics();
  void log(const std::string& text);
  void GUIDrawRect(engine::Rect position, engine::Color color);

 private:
  static std::optional<engine::GUIStyle>& staticRectStyle();
};

}  // namespace Assets::Code
