#pragma once
// Input as a service of the engine: at the start of every frame it reads what arrived (SDL's events in a
// window; the calls of a test or a headless run on `simulated()`) into the frame's Input state.
//
// In SDL mode this module is the one place that polls SDL's event queue. Events that are not input (window
// changes, quit...) go to the listeners added with `onOtherEvent`; a quit event also asks the engine to
// quit.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/EngineModule.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/SimulatedInput.hpp"

union SDL_Event;

namespace engine {

class InputModule : public EngineModule {
 public:
  enum class Source { Simulated, Sdl };
  using EventListener = std::function<void(const SDL_Event&)>;
  using ListenerId = std::uint64_t;

  explicit InputModule(Source source = Source::Simulated);
  ~InputModule() override;

  Input& input() { return input_; }
  SimulatedInput& simulated() { return input_.simulated(); }
  Source source() const { return source_; }

  ListenerId onOtherEvent(EventListener f);
  void removeListener(ListenerId id);

  void onFrameStart() override;

 private:
  Source source_;
  Input input_;
  std::vector<std::pair<ListenerId, EventListener>> listeners_;
  ListenerId nextId_ = 1;
  bool sdlStarted_ = false;
};

}  // namespace engine
