/*
 * Creates the four player actions that drive and tilt a car and gives each its default bindings,
 * two keys and two gamepad controls.
 */
#include "Assets/Code/Cars/CarInput.hpp"

#include "engine/input/InputControlType.hpp"
#include "engine/input/KeyCode.hpp"

namespace Assets::Code::Cars {

using engine::InputControlType;
using engine::KeyCode;

CarControls::CarControls()
    : go(createPlayerAction("go")),
      back(createPlayerAction("back")),
      tiltBack(createPlayerAction("tiltBack")),
      tiltForward(createPlayerAction("tiltForward")) {
  go.addDefaultBinding(KeyCode::RightArrow);
  go.addDefaultBinding(KeyCode::D);
  go.addDefaultBinding(InputControlType::RightTrigger);
  go.addDefaultBinding(InputControlType::Action1);
  back.addDefaultBinding(KeyCode::LeftArrow);
  back.addDefaultBinding(KeyCode::A);
  back.addDefaultBinding(InputControlType::LeftTrigger);
  back.addDefaultBinding(InputControlType::Action2);
  // On the keyboard the tilt uses up and down, because the left and right arrows already drive the
  // car. The stick and d-pad are free of driving, so there left tilts back and right tilts
  // forward.
  tiltBack.addDefaultBinding(KeyCode::UpArrow);
  tiltBack.addDefaultBinding(KeyCode::W);
  tiltBack.addDefaultBinding(InputControlType::LeftStickLeft);
  tiltBack.addDefaultBinding(InputControlType::DPadLeft);
  tiltForward.addDefaultBinding(KeyCode::DownArrow);
  tiltForward.addDefaultBinding(KeyCode::S);
  tiltForward.addDefaultBinding(InputControlType::LeftStickRight);
  tiltForward.addDefaultBinding(InputControlType::DPadRight);
}

}  // namespace Assets::Code::Cars
