// TimeContext: a clock given by a function, with an optional host component for the routines its
// `after` starts (none: the scheduler's helper object).
//
// The shared clocks read the engine that is current on the main thread and convert its float seconds to
// whole milliseconds. playMode (scaled game time) is the default clock; the scheduler recognises it by
// identity and waits on it with the engine's own timed wait, so a copy made by withBehaviour polls
// every frame instead.
#pragma once

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Concurrent/ITimeContext.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

class TimeContext final : public ITimeContext, public std::enable_shared_from_this<TimeContext> {
 public:
  explicit TimeContext(Fn<Data::Duration> passedSinceStartup,
                       Functional::Option<engine::Handle<engine::Component>> behaviour = Functional::None{});

  Data::Duration passedSinceStartup() const override { return _passedSinceStartup(); }
  std::shared_ptr<Coroutine> after(Data::Duration duration, Act<> act,
                                   Functional::Option<std::string> name = Functional::None{}) override;

  // A new clock with the same time function, hosting its routines on `behaviour`.
  std::shared_ptr<TimeContext> withBehaviour(engine::Component& behaviour) const;
  const Functional::Option<engine::Handle<engine::Component>>& behaviour() const { return behaviour_; }

  // Scaled game time.
  static const std::shared_ptr<TimeContext>& playMode();
  // Game time ignoring the time scale.
  static const std::shared_ptr<TimeContext>& unscaledTime();
  // Game time of the current physics step.
  static const std::shared_ptr<TimeContext>& fixedTime();
  // Real time since start-up.
  static const std::shared_ptr<TimeContext>& realTime();
  // Real time that stands still while the application is paused.
  static std::shared_ptr<ITimeContext> realTimeButPauseWhenAdIsShowing();
  // playMode.
  static const std::shared_ptr<TimeContext>& DEFAULT() { return playMode(); }

 private:
  Fn<Data::Duration> _passedSinceStartup;
  Functional::Option<engine::Handle<engine::Component>> behaviour_;
};

namespace TimeContextExts {
// The given clock, or TimeContext::DEFAULT when none is given.
inline std::shared_ptr<ITimeContext> orDefault(const Functional::Option<std::shared_ptr<ITimeContext>>& tc) {
  if (tc.isSome() && tc.unsafeGetValue()) return tc.unsafeGetValue();
  return TimeContext::DEFAULT();
}
}  // namespace TimeContextExts

}  // namespace com::quillbeam::WrenLib::Concurrent
