/*
 * Builds the action set with its default bindings and pairs the trigger and d-pad actions with
 * enum values, ready for `track`. One instance is made on first use and held in a static slot
 * until a reset.
 */
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace com::quillbeam::WrenGame::Components::Controller {

namespace {
std::unique_ptr<InputController>& slot() {
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&InputController::resetForTests);
  static std::unique_ptr<InputController> s;
  return s;
}
}  // namespace

// The lists store pointers into `playerActions`, so that member must stay declared before them:
// members are initialised in declaration order.
InputController::InputController()
    : playerActions(PlayerActions::createWithDefaultBindings()),
      triggersList{Input<Trigger>{&playerActions->leftTrigger, Trigger::Left},
                   Input<Trigger>{&playerActions->rightTrigger, Trigger::Right}},
      dpadList{Input<DPad>{&playerActions->up, DPad::Up}, Input<DPad>{&playerActions->right, DPad::Right},
               Input<DPad>{&playerActions->down, DPad::Down}, Input<DPad>{&playerActions->left, DPad::Left}} {
}

InputController& InputController::instance() {
  auto& s = slot();
  if (!s) s.reset(new InputController());
  return *s;
}

void InputController::resetForTests() {
  // Subscriptions to streams over these actions must end before this, unless `playerActions` is
  // also held elsewhere.
  slot().reset();
}

}  // namespace com::quillbeam::WrenGame::Components::Controller
