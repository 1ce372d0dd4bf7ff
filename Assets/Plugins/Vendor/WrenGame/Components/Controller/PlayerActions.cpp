/*
 * Builds the action set that the game reads its input from and attaches the keyboard and
 * controller controls that drive it. The constructor creates the named actions in the base set and
 * keeps references to them; the two axis actions are made from directional actions, so those have
 * to be declared ahead of them in the class. The factory then adds the default bindings through
 * the same references and sets the rules for rebinding.
 */
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/PlayerActions.hpp"

namespace com::quillbeam::WrenGame::Components::Controller {

using engine::InputControlType;
using engine::KeyCode;

// Members are initialised in declaration order, which is the order the actions are created in.
PlayerActions::PlayerActions()
    : reset(createPlayerAction("Reset")),
      back(createPlayerAction("Cancel")),
      start(createPlayerAction("Start")),
      a(createPlayerAction("Action1")),
      b(createPlayerAction("Action2")),
      x(createPlayerAction("Action3")),
      y(createPlayerAction("Action4")),
      zeroKey(createPlayerAction("Zero Key")),
      left(createPlayerAction("Move Left")),
      right(createPlayerAction("Move Right")),
      up(createPlayerAction("Move Up")),
      down(createPlayerAction("Move Down")),
      upKey(createPlayerAction("Move Up Key")),
      downKey(createPlayerAction("Move Down Key")),
      horizontal(createOneAxisPlayerAction(left, right)),
      vertical(createOneAxisPlayerAction(down, up)),
      leftTrigger(createPlayerAction("LeftTrigger")),
      rightTrigger(createPlayerAction("RightTrigger")) {}

std::shared_ptr<PlayerActions> PlayerActions::createWithDefaultBindings() {
  auto p = std::make_shared<PlayerActions>();
  // Reset has a keyboard key and no controller control by default.
  p->reset.addDefaultBinding(KeyCode::R);

  // Either control fires `start`, so a controller that offers just one of the two still works.
  p->start.addDefaultBinding(InputControlType::Start);
  p->start.addDefaultBinding(InputControlType::Pause);

  p->back.addDefaultBinding(InputControlType::Back);

  p->a.addDefaultBinding(KeyCode::Space);
  p->a.addDefaultBinding(InputControlType::Action1);

  p->b.addDefaultBinding(InputControlType::Action2);
  p->b.addDefaultBinding(KeyCode::Backspace);

  p->x.addDefaultBinding(InputControlType::Action3);
  // The Z key drives `x` and the X key drives `y`: a key's letter does not tell which action it
  // triggers.
  p->x.addDefaultBinding(KeyCode::Z);

  p->y.addDefaultBinding(InputControlType::Action4);
  p->y.addDefaultBinding(KeyCode::X);

  p->zeroKey.addDefaultBinding(KeyCode::Alpha0);
  p->zeroKey.addDefaultBinding(KeyCode::C);

  // Sticks, d-pad and keys feed the same action, and through it the `horizontal` axis, so code
  // that reads the axis needs no separate path for the keyboard.
  p->left.addDefaultBinding(InputControlType::LeftStickLeft);
  p->left.addDefaultBinding(InputControlType::DPadLeft);
  p->left.addDefaultBinding(InputControlType::RightStickLeft);
  p->left.addDefaultBinding(KeyCode::LeftArrow);
  p->left.addDefaultBinding(KeyCode::Keypad4);

  p->right.addDefaultBinding(InputControlType::LeftStickRight);
  p->right.addDefaultBinding(InputControlType::DPadRight);
  p->right.addDefaultBinding(InputControlType::RightStickRight);
  p->right.addDefaultBinding(KeyCode::RightArrow);
  p->right.addDefaultBinding(KeyCode::Keypad6);

  p->up.addDefaultBinding(InputControlType::LeftStickUp);
  p->up.addDefaultBinding(InputControlType::DPadUp);
  p->up.addDefaultBinding(InputControlType::RightStickUp);
  p->up.addDefaultBinding(KeyCode::UpArrow);

  p->down.addDefaultBinding(InputControlType::LeftStickDown);
  p->down.addDefaultBinding(InputControlType::DPadDown);
  p->down.addDefaultBinding(InputControlType::RightStickDown);
  p->down.addDefaultBinding(KeyCode::DownArrow);

  p->leftTrigger.addDefaultBinding(InputControlType::LeftTrigger);
  p->rightTrigger.addDefaultBinding(InputControlType::RightTrigger);

  // The same arrow keys are already bound to `up` and `down`. These two actions leave out the
  // sticks and the d-pad, so a reader can tell a key press from a controller move; one press of
  // the down arrow drives both `down` and `downKey`.
  p->downKey.addDefaultBinding(KeyCode::DownArrow);
  p->upKey.addDefaultBinding(KeyCode::UpArrow);

  p->listenOptions.includeUnknownControllers = true;
  p->listenOptions.maxAllowedBindings = 4;
  // The callback captures nothing and works on the action handed to it, so storing it in the set
  // does not make the set own itself.
  p->listenOptions.onBindingFound = [](engine::PlayerAction& action, const engine::BindingSource& binding) {
    if (binding == engine::BindingSource::ofKey(KeyCode::Escape)) {
      // Escape needs both steps: this call ends the listening, and the false below turns the key
      // down so that it is not bound.
      action.stopListeningForBinding();
      return false;
    }
    return true;
  };
  return p;
}

}  // namespace com::quillbeam::WrenGame::Components::Controller
