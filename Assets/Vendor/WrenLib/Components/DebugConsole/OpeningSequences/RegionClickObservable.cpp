/*
 * Turns the pointer's position into grid regions and matches the regions entered against wanted
 * sequences. The constructor starts a per-frame routine that calls State::step, which maps the
 * position through regionAt and pushes to regionIndex only when the region changes. Each call to
 * sequenceWithinTimeframe adds its own subscriber with its own window of recent entries, so
 * sequences are matched independently. The routine, the copies of the object and its accessors
 * share one State.
 */
#include "Assets/Vendor/WrenLib/Components/DebugConsole/OpeningSequences/RegionClickObservable.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeScale.hpp"
#include "Assets/Vendor/WrenLib/InputUtils/Pointer.hpp"
#include "engine/input/Input.hpp"

namespace com::quillbeam::WrenLib::Components::DebugConsole {

RegionClickObservable::RegionClickObservable(int gridWidth, int gridHeight) {
  // regionAt divides by both sizes, so a zero must not get past this point.
  if (gridWidth < 1 || gridHeight < 1)
    throw std::invalid_argument("RegionClickObservable needs a grid of at least 1 x 1");
  state_ = std::make_shared<State>();
  state_->gridWidth = gridWidth;
  state_->gridHeight = gridHeight;
  // The routine holds the state: the detector lives as long as the run, whoever keeps this object.
  auto state = state_;
  Concurrent::ASync::EveryFrame([state] {
    if (const auto* input = engine::Input::current()) State::step(*state, *input);
    return true;
  });
}

int RegionClickObservable::regionAt(float x, float y, int screenWidth, int screenHeight, int gridWidth,
                                    int gridHeight) {
  // Whole-pixel cells; a grid finer than the screen gets cells of one pixel.
  const int cellW = std::max(1, screenWidth / gridWidth);
  // Integer division drops the remainder, and the clamp below gives the leftover pixels to the
  // last cell: 100 pixels in 3 rows make cells of 33, and y = 99 gives 3, clamped to row 2.
  const int cellH = std::max(1, screenHeight / gridHeight);
  const auto cell = [](float p, int size, int count) {
    const float c = std::floor(p / static_cast<float>(size));
    if (!(c > 0)) return 0;  // also NaN
    // Compared as floats before the cast, because converting a float too large for int is
    // undefined.
    return c >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(c);
  };
  return cell(x, cellW, gridWidth) + gridWidth * cell(y, cellH, gridHeight);
}

void RegionClickObservable::step(const engine::Input& input) const {
  State::step(*state_, input);
}

void RegionClickObservable::State::step(State& s, const engine::Input& input) {
  engine::Vector2 position;
  if (input.touchCount() > 0)
    position = input.touches().front().position;
  else if (InputUtils::Pointer::held(input))
    position = InputUtils::Pointer::currentPosition(input);
  else
    return;
  const int index =
      regionAt(position.x, position.y, input.screenWidth(), input.screenHeight(), s.gridWidth, s.gridHeight);
  // Holding still, or lifting and touching the same region again, pushes nothing.
  if (index == s.lastIndex) return;
  s.lastIndex = index;
  s.regionIndex->push(index);
}

std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> RegionClickObservable::sequenceWithinTimeframe(
    Functional::IDisposableTracker& tracker, std::vector<int> sequence, float timeS,
    Reactive::CallerInfo caller) const {
  // With an empty sequence the size test in the subscriber would call pop_front on an empty deque.
  if (sequence.empty()) throw std::invalid_argument("sequenceWithinTimeframe: the sequence is empty");
  auto result = Reactive::Subject<Functional::Unit>::a();
  auto queue = std::make_shared<std::deque<SeqEntry>>();
  // Weak, so the subscription does not keep the result alive; once it is gone, matches are
  // dropped.
  std::weak_ptr<Reactive::Subject<Functional::Unit>> weakResult = result;
  state_->regionIndex->subscribe(
      tracker,
      [queue, weakResult, sequence = std::move(sequence), timeS](const int& region) {
        const float now = Concurrent::TimeScaleExts::now(Concurrent::TimeScale::Realtime);
        // Sliding window, not cleared by a match, so matches may overlap: for 0, 1, 0 the entries
        // 0, 1, 0, 1, 0 emit twice.
        if (queue->size() == sequence.size()) queue->pop_front();
        queue->push_back({now, region});
        if (queue->size() != sequence.size() || now - queue->front().time > timeS) return;
        for (std::size_t i = 0; i < sequence.size(); ++i)
          if ((*queue)[i].region != sequence[i]) return;
        if (auto r = weakResult.lock()) r->push(Functional::Unit{});
      },
      caller);
  return result;
}

}  // namespace com::quillbeam::WrenLib::Components::DebugConsole
