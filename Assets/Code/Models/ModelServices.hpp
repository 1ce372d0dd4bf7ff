#pragma once

// The services a model reads besides its own arguments: the preferences store, the wall clock and
// the game clock. The game takes the defaults; tests give their own.

#include <memory>

#include "Assets/Code/Models/Clock.hpp"
#include "Assets/Code/Models/StoredValues.hpp"

namespace Assets::Code::Models {

struct ModelServices final {
  Storage storage = StoredValues::player();
  std::shared_ptr<const Clock> clock = Clock::system();
  std::shared_ptr<const GameClock> gameClock = GameClock::engine();
};

}  // namespace Assets::Code::Models
