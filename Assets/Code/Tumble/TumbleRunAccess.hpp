#pragma once

// What the runner-level objects need of the current level run: its car, and its HUD when that is the
// runner hero's. In the game both come from the play screen's current run; tests install their own.

#include <functional>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace Assets::Code::Cars {
class BaseCar;
}
namespace Assets::Code::Screens::PlayUISeam {
class IPlayUIRuntime;
}

namespace Assets::Code::Tumble {

class IRunnerHeroHud {
 public:
  virtual ~IRunnerHeroHud() = default;
  virtual void initiateDeath() = 0;
};

struct TumbleRunAccess {
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;

  // The current run's HUD as the runner objects see it: none without a run; a run whose HUD is not the
  // runner hero's gives Some(nullptr).
  using HudLookup = std::function<Option<IRunnerHeroHud*>()>;
  using CarLookup = std::function<Option<Cars::BaseCar*>()>;

  // The current run's car, or none.
  static Option<Cars::BaseCar*> car();
  static Option<IRunnerHeroHud*> hud();
  // A run's HUD runtime seen that way: Some(nullptr) unless it is the runner hero's HUD. The view lives
  // until the next call; use it at once.
  static Option<IRunnerHeroHud*> heroHudOf(Screens::PlayUISeam::IPlayUIRuntime& runtime);

  static void installForTests(CarLookup car, HudLookup hud);
  static void resetForTests();
};

}  // namespace Assets::Code::Tumble
