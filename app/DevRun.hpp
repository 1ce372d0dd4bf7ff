#pragma once
// The frame-by-frame side of a developer run and of the desktop window: the scripted player, screenshots at
// given frames, the fullscreen key. Added before the input module, so that what the script does at a frame is
// read in that frame.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ScriptedInput.hpp"
#include "engine/core/EngineModule.hpp"

namespace engine {
class InputModule;
class RenderModule;
}  // namespace engine

namespace app {

class EventLog;

class DevRun : public engine::EngineModule {
 public:
  struct Settings {
    std::optional<ScriptedInput> script;
    ScriptedInput::Hooks hooks;
    std::vector<std::pair<int, std::string>> screenshotsAt;  // in frame order
    EventLog* events = nullptr;
    bool window = false;  // F11 toggles fullscreen
    // Called at the start of every frame (the event log reads what happened since the last one).
    std::function<void()> poll;
  };
  explicit DevRun(Settings settings) : s_(std::move(settings)) {}

  // Found once the modules are all there.
  void connect(engine::InputModule* input, engine::RenderModule* render) {
    input_ = input;
    render_ = render;
  }
  // Set once the services they reach exist (the data module comes after the input module).
  void setPoll(std::function<void()> poll) { s_.poll = std::move(poll); }
  void setAdAnswers(std::function<bool(const std::string&)> scriptAds) {
    s_.hooks.scriptAds = std::move(scriptAds);
  }
  void onFrameStart() override;
  int frame() const { return frame_; }
  const ScriptedInput* script() const { return s_.script ? &*s_.script : nullptr; }

 private:
  Settings s_;
  engine::InputModule* input_ = nullptr;
  engine::RenderModule* render_ = nullptr;
  int frame_ = -1;
  std::size_t nextShot_ = 0;
};

}  // namespace app
