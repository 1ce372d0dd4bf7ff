#include "app/DevRun.hpp"

#include <SDL2/SDL.h>

#include "app/EventLog.hpp"
#include "app/StopSignals.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/RenderModule.hpp"

namespace app {

void DevRun::onFrameStart() {
  ++frame_;
  // SIGINT or SIGTERM: this frame is the last, and the game then quits as it does on a quit.
  if (StopSignals::requested()) engine().requestQuit();
  if (s_.poll) s_.poll();
  if (s_.events != nullptr) s_.events->setFrame(frame_);
  if (s_.script && input_ != nullptr) {
    const int height = render_ != nullptr ? render_->device().height() : 720;
    s_.script->update(engine(), input_->simulated(), frame_, engine().time().unscaledTime(), height,
                      s_.hooks);
  }
  // Screenshots are numbered as the frames the game has shown, from 1.
  while (render_ != nullptr && nextShot_ < s_.screenshotsAt.size() &&
         s_.screenshotsAt[nextShot_].first <= frame_ + 1) {
    render_->requestScreenshot(s_.screenshotsAt[nextShot_].second);
    ++nextShot_;
  }
  if (s_.window && input_ != nullptr && render_ != nullptr &&
      input_->input().getKeyDown(engine::KeyCode::F11)) {
    if (SDL_Window* w = render_->device().window()) {
      const bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
      SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
  }
}

}  // namespace app
