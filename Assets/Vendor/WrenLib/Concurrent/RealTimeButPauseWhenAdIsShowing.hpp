// RealTimeButPauseWhenAdIsShowing: real time since start-up that stands still while the application (or
// externalPause) is paused, continues at resume from where it stopped, and is sampled at most once per
// frame.
#pragma once

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Concurrent/ITimeContext.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

class RealTimeButPauseWhenAdIsShowing final
    : public ITimeContext,
      public std::enable_shared_from_this<RealTimeButPauseWhenAdIsShowing> {
 public:
  static std::shared_ptr<RealTimeButPauseWhenAdIsShowing> instance();
  // A new instance on the next use (its pause subscription belongs to the engine it was made in).
  static void resetForTests();

  // A second pause input besides the application's own; false at first.
  const std::shared_ptr<Reactive::IRxRef<bool>>& externalPause() const { return externalPause_; }
  // Seconds of real time not spent paused.
  float passed() const;
  Data::Duration passedSinceStartup() const override { return Data::Duration::fromSeconds(passed()); }
  std::shared_ptr<Coroutine> after(Data::Duration duration, Act<> act,
                                   Functional::Option<std::string> name = Functional::None{}) override;

  struct Key {
   private:
    friend class RealTimeButPauseWhenAdIsShowing;
    Key() = default;
  };
  explicit RealTimeButPauseWhenAdIsShowing(Key);

 private:
  void subscribe();
  void onSignal(bool paused);

  std::shared_ptr<Reactive::IRxRef<bool>> externalPause_;
  float totalSecondsPaused_ = 0.0f;
  mutable float totalSecondsPassed_ = 0.0f;
  mutable int lastFrameCalculated_ = 0;
  bool isPaused_ = false;
  float pauseStarted_ = 0.0f;
  bool appPaused_ = false;
  bool signal_ = false;
};

}  // namespace com::quillbeam::WrenLib::Concurrent
