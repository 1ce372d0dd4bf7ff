// StageCoroutine: the one Coroutine; runs a step sequence on a host component through a guard.
//
// A stop (stop or Dispose) takes effect at the routine's next step, after the current wait is over:
// the body is never advanced again, then `finished` is set and the finish actions run (from the set as
// it was when the call began, so an action may remove itself). A body that throws leaves its step:
// the routine does not finish and its actions never run. The routine starts (its first step running
// inside the constructor) only while the engine is playing; a routine whose host is destroyed or
// deactivated is dropped by the engine without finishing.
#pragma once

#include <cstdint>
#include <memory>
#include <source_location>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

class StageCoroutine final : public Coroutine {
 public:
  // The caller's location is accepted for call sites written against that form and not used.
  StageCoroutine(engine::Component& behaviour, std::shared_ptr<engine::StepSequence> enumerator,
                 const std::source_location& caller = std::source_location::current());

  FinishToken addOnFinish(Act<> action) override;
  void removeOnFinish(FinishToken token) override;
  bool finished() const override { return state_->finished; }
  void stop() { state_->shouldStop = true; }
  void Dispose() override { stop(); }
  bool shouldStop() const { return state_->shouldStop; }

  // The engine's record of the routine (empty when it was never started).
  const std::shared_ptr<engine::Routine>& routine() const { return routine_; }

 private:
  struct State {
    std::vector<std::pair<FinishToken, Act<>>> onFinish;
    FinishToken nextToken = 1;
    bool finished = false;
    bool shouldStop = false;
  };
  class Guard;

  std::shared_ptr<State> state_;
  std::shared_ptr<engine::Routine> routine_;
};

}  // namespace com::quillbeam::WrenLib::Concurrent
