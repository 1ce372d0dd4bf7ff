/*
 * Splits a coroutine into the object callers hold and a guard the engine steps; the two share one
 * State. Calls on the outer object set the stop flag or edit the finish actions there, and the
 * guard reads them at its next step and writes `finished` back.
 */
#include "Assets/Vendor/WrenLib/Concurrent/StageCoroutine.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

// What the engine runs: the body, cut off at the first step after a stop request.
class StageCoroutine::Guard final : public engine::StepSequence {
 public:
  Guard(std::shared_ptr<State> state, std::shared_ptr<engine::StepSequence> body)
      : state_(std::move(state)), body_(std::move(body)) {}

  bool moveNext() override {
    if (done_) return false;
    // Checked before the body is touched, so a stopped body gets no further step. The first step
    // skips this check.
    if (started_ && state_->shouldStop) return finish();
    started_ = true;
    if (body_->moveNext()) {
      current_ = body_->current();
      return true;
    }
    return finish();
  }
  engine::WaitValue current() const override { return current_; }

 private:
  bool finish() {
    // Both flags are set before the actions run: an action that reads `finished` sees true, and a
    // further step returns false without running the actions again.
    done_ = true;
    current_ = engine::NextFrame{};
    state_->finished = true;
    // A copy: an action may remove itself or others while the walk runs.
    auto actions = state_->onFinish;
    for (auto& [token, action] : actions) action();
    return false;
  }

  std::shared_ptr<State> state_;
  std::shared_ptr<engine::StepSequence> body_;
  engine::WaitValue current_{engine::NextFrame{}};
  bool started_ = false;
  bool done_ = false;
};

StageCoroutine::StageCoroutine(engine::Component& behaviour, std::shared_ptr<engine::StepSequence> enumerator,
                               const std::source_location&)
    : state_(std::make_shared<State>()) {
  // Without a started routine `routine_` stays empty, `finished` stays false and added actions are
  // stored but not run.
  if (!behaviour.engine().isPlaying()) return;
  routine_ = behaviour.startRoutine(std::make_shared<Guard>(state_, std::move(enumerator)));
}

// Tokens count up from 1 and are not reused. An action added after the finish is only stored,
// since the walk happens once.
Coroutine::FinishToken StageCoroutine::addOnFinish(Act<> action) {
  const FinishToken token = state_->nextToken++;
  state_->onFinish.emplace_back(token, std::move(action));
  return token;
}

// An unknown or already removed token changes nothing.
void StageCoroutine::removeOnFinish(FinishToken token) {
  auto& list = state_->onFinish;
  auto it = std::find_if(list.begin(), list.end(), [token](const auto& e) { return e.first == token; });
  if (it != list.end()) list.erase(it);
}

}  // namespace com::quillbeam::WrenLib::Concurrent
