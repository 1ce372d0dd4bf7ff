#pragma once
// What the car-state code events use of the current level run, behind one narrow interface: in the game
// the play screen's current run (PlayScreen::instance) and its car; tests install a double.

#include <cstdint>

#include "Assets/Code/Cars/CarRigBinding.hpp"
#include "Assets/Code/Screens/PlayScreen/RunRules.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Ease.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::modules::code_events_vox {

class ICarRun {
 public:
  using AutoMovement = Assets::Code::Screens::RunRules::AutoMovement;
  virtual ~ICarRun() = default;
  virtual void setAutoMovement(AutoMovement movement) = 0;
  // The health binding follows the go button.
  virtual void setControlsActive(bool go, bool tilt, bool actions) = 0;
  // The world's car-shake sound on hard hits.
  virtual void setShakeSoundEnabled(bool enabled) = 0;
  // Turns the main camera's local rotation to `rotation` (Euler degrees) over `duration`, stopping the
  // previous turn.
  virtual void setRotationOffset(engine::Vector3 rotation, float duration,
                                 const com::quillbeam::WrenLib::Tween::fun_tween::Ease& ease) = 0;
  // The player car's engine sound on or off; nothing when the car has none.
  virtual void setCarAudioActive(bool active) = 0;
  // Asks every animation binding of the player car; none without a player car, else whether one of them
  // played it.
  virtual com::quillbeam::WrenLib::Functional::Option<bool> tryApplyCarAnimation(
      Assets::Code::Cars::CarAnimationType animType, Assets::Code::Cars::CarRigObjectType type,
      float timeScale, std::uint32_t times) = 0;
};

struct CarRunAccess {
  // The current run, or null.
  static ICarRun* instance();
  // Ends a camera turn a level event started (a run that ends puts the camera back straight).
  static void stopCameraTurn();
  // Tests: the run to answer instead of the play screen's (null: back to the play screen).
  static void installForTests(ICarRun* run);
  static void resetForTests();
};

}  // namespace Assets::modules::code_events_vox
