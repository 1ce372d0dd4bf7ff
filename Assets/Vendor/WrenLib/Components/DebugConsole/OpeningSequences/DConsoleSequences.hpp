// DConsoleSequences: the secret gestures that open the debug console. A tap sequence on an invisible
// screen grid always; optionally a sequence of directions on two input axes (a stick or the arrow keys)
// and one keyboard shortcut. `registerDebugSequence` merges them into one stream that opens the console
// each time any of them fires.
//
// These are the console's gesture statics, kept beside the console rather than inside its class.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Data/KeyCodeWithModifiers.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/CallerInfo.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "engine/core/Handle.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

class DebugConsoleBinding;

class DConsoleSequences {
 public:
  enum class Direction : std::int32_t { Left = 0, Up = 1, Right = 2, Down = 3 };

  struct DebugSequenceMouseData {
    int width = 2;
    int height = 2;
    std::vector<int> sequence = DEFAULT_MOUSE_SEQUENCE();
  };

  class DebugSequenceDirectionData {
   public:
    // A zero timeframe becomes 5 seconds. Two equal neighbours in `sequence` throw
    // Collection::ArgumentException for "sequence".
    explicit DebugSequenceDirectionData(std::string horizonalAxisName = "Horizontal",
                                        std::string verticalAxisName = "Vertical",
                                        Data::Duration timeframe = Data::Duration::zero,
                                        std::vector<Direction> sequence = DEFAULT_DIRECTION_SEQUENCE());

    const std::string& horizonalAxisName() const { return horizonalAxisName_; }
    const std::string& verticalAxisName() const { return verticalAxisName_; }
    Data::Duration timeframe() const { return timeframe_; }
    const std::vector<Direction>& sequence() const { return sequence_; }

   private:
    std::string horizonalAxisName_;
    std::string verticalAxisName_;
    Data::Duration timeframe_;
    std::vector<Direction> sequence_;
  };

  // 2,1,2,1,2,1,2,1,2 on a 2 x 2 grid.
  static const std::vector<int>& DEFAULT_MOUSE_SEQUENCE();
  // Down, Up, Down, Left, Down, Up, Down, Left, Down, Up.
  static const std::vector<Direction>& DEFAULT_DIRECTION_SEQUENCE();
  static const DebugSequenceMouseData& DEFAULT_MOUSE_DATA();
  static const DebugSequenceDirectionData& DEFAULT_DIRECTION_DATA();

  // Taps must complete within this many seconds of real time, first to last.
  static constexpr float kTapSequenceSeconds = 3.0f;

  // The direction of raw axis values: none when they differ by less than 0.001 (no input, or a perfect
  // diagonal); else the stronger axis decides.
  static Functional::Option<Direction> readDirection(float horizontal, float vertical);

  // The merged opening stream. Every event has opened the console (from `binding` while it is alive,
  // else from the console's resource) before the caller's own subscribers see it. The tap trigger's and
  // the opening's subscriptions are held by `tracker`.
  static std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> registerDebugSequence(
      Functional::IDisposableTracker& tracker,
      Functional::Option<DebugSequenceMouseData> mouseData = Functional::None{},
      Functional::Option<DebugSequenceDirectionData> directionDataOpt = Functional::None{},
      Functional::Option<engine::Handle<DebugConsoleBinding>> binding = Functional::None{},
      Functional::Option<Data::KeyCodeWithModifiers> keyboardShortcutOpt = Functional::None{},
      Reactive::CallerInfo caller = std::source_location::current());
};

// "Left", "Up", "Right", "Down"; another value as its number.
std::string toString(DConsoleSequences::Direction d);
inline std::ostream& operator<<(std::ostream& o, DConsoleSequences::Direction d) {
  return o << toString(d);
}

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
