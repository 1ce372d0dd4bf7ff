#pragma once
// PlayerActions: the game's named input actions with their default keyboard and controller bindings. The
// engine updates every live action set at the start of each frame.

#include <memory>

#include "engine/input/PlayerActionSet.hpp"

namespace com::quillbeam::WrenGame::Components::Controller {

class PlayerActions : public engine::PlayerActionSet {
 public:
  // Creates the actions without bindings.
  PlayerActions();

  engine::PlayerAction& reset;
  engine::PlayerAction& back;
  engine::PlayerAction& start;
  engine::PlayerAction& a;
  engine::PlayerAction& b;
  engine::PlayerAction& x;
  engine::PlayerAction& y;
  engine::PlayerAction& zeroKey;
  engine::PlayerAction& left;
  engine::PlayerAction& right;
  engine::PlayerAction& up;
  engine::PlayerAction& down;
  engine::PlayerAction& upKey;
  engine::PlayerAction& downKey;
  engine::PlayerOneAxisAction& horizontal;  // left -1 .. right 1
  engine::PlayerOneAxisAction& vertical;    // down -1 .. up 1
  engine::PlayerAction& leftTrigger;
  engine::PlayerAction& rightTrigger;

  // The actions with their default bindings and the rebinding options: unknown controllers count, at most 4
  // bindings per action, and Escape ends listening for a binding without being bound.
  static std::shared_ptr<PlayerActions> createWithDefaultBindings();
};

}  // namespace com::quillbeam::WrenGame::Components::Controller
