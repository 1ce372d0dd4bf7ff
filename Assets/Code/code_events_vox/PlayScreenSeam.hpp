#pragma once
// What the car triggers and car events use of the level run, until the run exists: the current run and
// its car, through one replaceable accessor. The level run installs itself here; tests install doubles.

#include <cstdint>
#include <functional>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace Assets::modules::code_events_vox {

// The few members of the run's car that level scripts act on.
class ICarTarget {
 public:
  virtual ~ICarTarget() = default;
  virtual std::string carName() const = 0;
  virtual void setLost(bool lost) = 0;
  // A standard car boosts and answers true; other cars answer false.
  virtual bool speedBoost(float speedMultiplier, float boostDuration) = 0;
};

class IPlayScreen {
 public:
  virtual ~IPlayScreen() = default;
  // The car took a push from a script: camera-shake detection pauses for a few physics steps.
  virtual void gotForce() = 0;
  virtual ICarTarget* carInstance() = 0;
};

struct PlayScreenSeam {
  // The current run, or nullptr when none is running.
  static IPlayScreen*& instance();
  // Called with each run when it is initialised (now, when one is running).
  static void onPlayScreenInitialized(std::function<void(IPlayScreen&)> callback);
  // The run calls this once it is initialised.
  static void notifyInitialized(IPlayScreen& run);
  static void resetForTests();
};

}  // namespace Assets::modules::code_events_vox
