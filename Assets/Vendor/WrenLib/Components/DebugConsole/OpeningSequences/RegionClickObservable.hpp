// RegionClickObservable: cuts the screen into an invisible grid and reports every region the pointer
// enters, for secret tap gestures. A region's index is column + gridWidth * row, column 0 at the left and
// row 0 at the bottom.
//
// The detector runs once per frame from its construction for the rest of the run (it is meant to be made
// a handful of times per process); copies share one detector.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/CallerInfo.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace engine {
class Input;
}

namespace com::quillbeam::WrenLib::Components::DebugConsole {

class RegionClickObservable {
 public:
  // One region entered, at `time` seconds of real time since start-up.
  struct SeqEntry {
    float time = 0;
    int region = 0;
  };

  // Both sizes must be at least 1 (std::invalid_argument otherwise).
  explicit RegionClickObservable(int gridWidth = 2, int gridHeight = 2);

  int gridWidth() const { return state_->gridWidth; }
  int gridHeight() const { return state_->gridHeight; }
  // The region last reported; -1 before the first. Lifting the pointer does not reset it.
  int lastIndex() const { return state_->lastIndex; }

  // Region changes.
  std::shared_ptr<Reactive::IRxObservable<int>> regionIndex() const { return state_->regionIndex; }

  // Emits each time the last regions entered equal `sequence` and the first of them was entered at most
  // `timeS` seconds before the last. The subscription to regionIndex is held by `tracker` with the
  // caller's information. An empty sequence throws std::invalid_argument.
  std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> sequenceWithinTimeframe(
      Functional::IDisposableTracker& tracker, std::vector<int> sequence, float timeS,
      Reactive::CallerInfo caller = std::source_location::current()) const;

  // The region under `position` (pixels from the bottom left) on a screen of the given size. Points on or
  // beyond the screen's edges count to the nearest edge region.
  static int regionAt(float x, float y, int screenWidth, int screenHeight, int gridWidth, int gridHeight);

  // One frame of detection over `input`; the per-frame routine calls it with the current input.
  void step(const engine::Input& input) const;

 private:
  struct State {
    int gridWidth;
    int gridHeight;
    int lastIndex = -1;
    std::shared_ptr<Reactive::Subject<int>> regionIndex = Reactive::Subject<int>::a();
    static void step(State& s, const engine::Input& input);
  };
  std::shared_ptr<State> state_;
};

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
