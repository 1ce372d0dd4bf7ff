/*
 * Turns taps, axis movements and a keyboard shortcut into one stream of events that opens the
 * debug console. The axis and shortcut triggers poll the input every frame, while the taps come
 * from a grid of screen regions. Axis readings are reduced to directions, stripped of repeats and
 * compared in windows with the expected sequence. `registerDebugSequence` joins the triggers and
 * subscribes the opening itself, so a caller needs to keep only the tracker.
 */
#include "Assets/Vendor/WrenLib/Components/DebugConsole/OpeningSequences/DConsoleSequences.hpp"

#include <fmt/format.h>
#include <cmath>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DebugConsoleBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/OpeningSequences/RegionClickObservable.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/FrameStream.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Observable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "engine/input/Input.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

namespace Ops = Reactive::ObservableOps;
using Functional::Option;
using Functional::Unit;
using Direction = DConsoleSequences::Direction;

std::string toString(Direction d) {
  switch (d) {
    case Direction::Left:
      return "Left";
    case Direction::Up:
      return "Up";
    case Direction::Right:
      return "Right";
    case Direction::Down:
      return "Down";
  }
  // Reached only by a number cast to the enum that names no direction: 7 gives "7".
  return std::to_string(static_cast<std::int32_t>(d));
}

DConsoleSequences::DebugSequenceDirectionData::DebugSequenceDirectionData(std::string horizonalAxisName,
                                                                          std::string verticalAxisName,
                                                                          Data::Duration timeframe,
                                                                          std::vector<Direction> sequence)
    : horizonalAxisName_(std::move(horizonalAxisName)),
      verticalAxisName_(std::move(verticalAxisName)),
      timeframe_(timeframe == Data::Duration::zero ? Data::Duration::fromSeconds(5) : timeframe),
      sequence_(std::move(sequence)) {
  // The direction trigger sees only changes of direction, so a repeated neighbour could never be
  // matched and is refused here. {Up, Left, Left} throws at i = 2 with "Found Left at 1 & 2."
  // Starting at 1 lets empty and one-element sequences through.
  for (std::size_t i = 1; i < sequence_.size(); ++i) {
    if (sequence_[i - 1] != sequence_[i]) continue;
    throw Collection::ArgumentException(
        "sequence",
        fmt::format("{0} sequence can't contain subsequent elements! ", "DebugSequenceDirectionData") +
            fmt::format("Found {0} at {1} & {2}.", toString(sequence_[i]), i - 1, i));
  }
}

const std::vector<int>& DConsoleSequences::DEFAULT_MOUSE_SEQUENCE() {
  // Built on first use, so the default member initialiser that copies it works even during static
  // initialisation. The same holds for the direction sequence, which serves as a default argument.
  static const std::vector<int> v{2, 1, 2, 1, 2, 1, 2, 1, 2};
  return v;
}

const std::vector<Direction>& DConsoleSequences::DEFAULT_DIRECTION_SEQUENCE() {
  static const std::vector<Direction> v{Direction::Down, Direction::Up, Direction::Down, Direction::Left,
                                        Direction::Down, Direction::Up, Direction::Down, Direction::Left,
                                        Direction::Down, Direction::Up};
  return v;
}

const DConsoleSequences::DebugSequenceMouseData& DConsoleSequences::DEFAULT_MOUSE_DATA() {
  static const DebugSequenceMouseData d{};
  return d;
}

const DConsoleSequences::DebugSequenceDirectionData& DConsoleSequences::DEFAULT_DIRECTION_DATA() {
  static const DebugSequenceDirectionData d("Horizontal", "Vertical", Data::Duration::fromSeconds(5));
  return d;
}

Option<Direction> DConsoleSequences::readDirection(float horizontal, float vertical) {
  // Written as a negated >= so that a NaN axis also counts as no direction.
  if (!(std::fabs(horizontal - vertical) >= 0.001f)) return Functional::None{};
  // The comparison is strict, so opposite axes of equal strength fall to the vertical one: (1, -1)
  // differs by 2, passes the check above and gives Down. (0.8, -0.3) gives Right.
  if (std::fabs(horizontal) > std::fabs(vertical))
    return Option<Direction>(horizontal > 0 ? Direction::Right : Direction::Left);
  return Option<Direction>(vertical > 0 ? Direction::Up : Direction::Down);
}

namespace {

Ops::Stream<Unit> directionTrigger(const DConsoleSequences::DebugSequenceDirectionData& data) {
  // The lambdas below keep copies, because they go on running after `data`, a parameter of
  // `registerDebugSequence`, is gone.
  const std::string h = data.horizonalAxisName();
  const std::string v = data.verticalAxisName();
  const std::vector<Direction> sequence = data.sequence();
  // Frames without a direction are dropped here instead of being passed on as a value. Down,
  // centre, Down therefore looks like one long Down to the next step.
  auto directions = Ops::collect(Concurrent::FrameStream::everyFrame(), [h, v](const Unit&) {
    const auto* input = engine::Input::current();
    if (input == nullptr) return Option<Direction>();
    return DConsoleSequences::readDirection(input->getAxisRaw(h), input->getAxisRaw(v));
  });
  // A stick held for many frames counts as one step, since only changes go on. The window is as
  // long as the sequence: 10 directions within 5 seconds by default.
  auto windows = Ops::withinTimeframe(Ops::changedValues(directions), static_cast<int>(sequence.size()),
                                      data.timeframe());
  using Window = Ops::ElementOf<decltype(windows)>;
  // A window fires only if it matches position by position and has the full length; `_1` is the
  // direction of a timed element.
  return Ops::discardValue(Ops::filter(windows, [sequence](const Window& w) {
    std::size_t i = 0;
    for (const auto& t : w)
      if (i >= sequence.size() || sequence[i++] != t._1) return false;
    return i == sequence.size();
  }));
}

Ops::Stream<Unit> keyboardTrigger(const Data::KeyCodeWithModifiers& shortcut) {
  return Ops::filter(Concurrent::FrameStream::everyFrame(),
                     [shortcut](const Unit&) { return shortcut.getKeyDown(); });
}

}  // namespace

std::shared_ptr<Reactive::IRxObservable<Unit>> DConsoleSequences::registerDebugSequence(
    Functional::IDisposableTracker& tracker, Option<DebugSequenceMouseData> mouseData,
    Option<DebugSequenceDirectionData> directionDataOpt, Option<engine::Handle<DebugConsoleBinding>> binding,
    Option<Data::KeyCodeWithModifiers> keyboardShortcutOpt, Reactive::CallerInfo caller) {
  // Taps are always active: missing data means the default grid and sequence, not a disabled
  // trigger. The other two triggers become empty streams when their option is none, so the join
  // below always takes three.
  const DebugSequenceMouseData taps = mouseData.isSome() ? mouseData.unsafeGetValue() : DEFAULT_MOUSE_DATA();
  const RegionClickObservable regions(taps.width, taps.height);
  auto tapTrigger = regions.sequenceWithinTimeframe(tracker, taps.sequence, kTapSequenceSeconds, caller);
  auto direction = directionDataOpt.isSome() ? directionTrigger(directionDataOpt.unsafeGetValue())
                                             : Reactive::Observable<Unit>::empty();
  auto keyboard = keyboardShortcutOpt.isSome() ? keyboardTrigger(keyboardShortcutOpt.unsafeGetValue())
                                               : Reactive::Observable<Unit>::empty();
  auto merged = Ops::joinAll<Unit>({tapTrigger, direction, keyboard});
  merged->subscribe(
      tracker,
      [binding](const Unit&) {
        // The console is looked up at each event, not when the gesture is registered.
        auto& console = DConsole::instance();
        // The given template while it exists; else the console's own resource.
        if (binding.isSome()) {
          // The handle gives null once the template has been destroyed, for instance with its
          // scene, and control then falls through to the resource.
          if (auto* b = binding.unsafeGetValue().get()) {
            console.show(*b);
            return;
          }
        }
        console.show();
      },
      caller);
  return merged;
}

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
