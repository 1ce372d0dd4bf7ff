// FrameStream: the shared stream of one Unit per frame. Its first subscriber starts a routine on the
// scheduler that pushes at once (inside that subscribe call) and then once every frame; when the last
// subscriber has gone the routine is stopped, and a later subscriber starts a new one.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "engine/core/Routine.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

class FrameStream {
 public:
  static const std::shared_ptr<Reactive::IRxObservable<Functional::Unit>>& everyFrame();
  // The routine behind it: calls sink, then waits for the next frame, for ever.
  static std::shared_ptr<engine::StepSequence> everyFrameCR(Act<const Functional::Unit&> sink);

 private:
  static const std::shared_ptr<Reactive::IRxObservable<Functional::Unit>>& everyFrameInstance();
};

}  // namespace com::quillbeam::WrenLib::Concurrent
