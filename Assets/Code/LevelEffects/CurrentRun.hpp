#pragma once
// What the level effects read of the current level run, through one replaceable view: its play state,
// its car and whether its HUD is shown. Without an installed view it reads PlayScreen::instance(), so the
// effects never hold a run; tests install a double.

#include "Assets/Code/Screens/PlayScreen/PlayScreen.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace Assets::Code::Cars {
class BaseCar;
}

namespace Assets::Code::LevelEffects {

class IRunView {
 public:
  virtual ~IRunView() = default;
  virtual Screens::PlayScreen::PlayState playState() const = 0;
  virtual Cars::BaseCar* car() const = 0;
  // The HUD shows while the play screen's canvas camera is enabled.
  virtual bool playUiEnabled() const = 0;
  virtual void setPlayUiEnabled(bool enabled) = 0;
};

struct CurrentRun {
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;

  // The current run, or none.
  static Option<IRunView*> get();
  static Option<Screens::PlayScreen::PlayState> playState();
  // The current run's car, or nullptr.
  static Cars::BaseCar* car();

  // A view that takes the place of the play screen's run (nullptr restores it).
  static void install(IRunView* view);
  static void resetForTests() { install(nullptr); }
};

}  // namespace Assets::Code::LevelEffects
