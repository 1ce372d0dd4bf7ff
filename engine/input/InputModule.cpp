/*
 * Drains SDL's event queue once per frame, offers each event to `input_` first and passes what it
 * does not take to the listeners, then begins the input frame. When SDL was not started the queue
 * is left alone and `beginFrame` is the frame's only step. Listener ids come from a counter and
 * are not reused.
 */
#include "engine/input/InputModule.hpp"

#include <SDL.h>

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/log/Log.hpp"

namespace engine {

InputModule::InputModule(Source source) : source_(source) {
  if (source_ != Source::Sdl) return;
  // Controllers announce themselves (also those plugged in before start) as device-added events.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
    Log::warning(fmt::format("gamepads and motion sensors are not available: {}", SDL_GetError()));
    // Retries with events alone; when this fails too, `sdlStarted_` stays false and no event is
    // polled.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return;
  } else {
    input_.openSdlSensors();
  }
  sdlStarted_ = true;
}

InputModule::~InputModule() {
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

InputModule::ListenerId InputModule::onOtherEvent(EventListener f) {
  listeners_.emplace_back(nextId_, std::move(f));
  return nextId_++;
}

void InputModule::removeListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void InputModule::onFrameStart() {
  if (sdlStarted_) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
      if (input_.handleSdlEvent(e)) continue;
      if (e.type == SDL_QUIT) engine().requestQuit();
      const auto listeners = listeners_;  // a listener may remove itself
      for (const auto& [id, f] : listeners) f(e);
    }
  }
  input_.beginFrame();
}

}  // namespace engine
