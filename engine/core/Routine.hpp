#pragma once
// Frame-stepped routines.
//
// A routine is a StepSequence hosted by a component. Its first step runs inside Component::startRoutine; each
// step ends by yielding a wait value, and the engine resumes the routine when that wait is over:
//   NextFrame               the next frame's routine phase (after the update hooks)
//   WaitForSeconds          that many seconds of scaled game time (stands still at time scale 0)
//   WaitForSecondsRealtime  that many seconds of real time since start-up
//   WaitForFixedUpdate      the next physics step, after its fixedUpdate hooks
//   WaitForEndOfFrame       the end of the current frame, after rendering
//   shared_ptr<AsyncOperation>  the first routine phase at which the operation is done
//   shared_ptr<StepSequence>    a nested routine: it is stepped at once and with its own waits, and the outer
//                               routine continues in the step in which the nested one ends
// Values of other kinds are written as NextFrame. A routine stops when its host component is destroyed or its
// scene object leaves the active hierarchy.
//
// Two ways to write one: a class implementing StepSequence (moveNext/current), or a C++20 coroutine returning
// Steps that `co_yield`s wait values. A coroutine must not be a capturing lambda (the captures would dangle
// once the lambda object is gone); use a function or member function and pass what it needs as parameters.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/AsyncOperation.hpp"

namespace engine {

class Component;
class StepSequence;

struct NextFrame {};
struct WaitForSeconds {
  float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};

using WaitValue =
    std::variant<NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitForFixedUpdate, WaitForEndOfFrame,
                 std::shared_ptr<AsyncOperation>, std::shared_ptr<StepSequence>>;

// The body of a routine. moveNext runs the next step and answers true when the step yielded a wait value
// (readable through current) or false when the sequence has ended. Sequences cannot be restarted.
class StepSequence {
 public:
  virtual ~StepSequence() = default;
  virtual bool moveNext() = 0;
  virtual WaitValue current() const = 0;
};

// A coroutine that is a step sequence:  Steps blink(Handle<Sprite> s) { for (;;) { ...; co_yield NextFrame{};
// } }
class Steps final : public StepSequence {
 public:
  struct promise_type {
    WaitValue current{NextFrame{}};
    std::exception_ptr error;

    Steps get_return_object() { return Steps{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(WaitValue value) {
      current = std::move(value);
      return {};
    }
    std::suspend_always yield_value(Steps&& nested) {
      current = std::shared_ptr<StepSequence>(std::make_shared<Steps>(std::move(nested)));
      return {};
    }
    template <class Op>
    requires std::is_base_of_v<AsyncOperation, Op> std::suspend_always yield_value(std::shared_ptr<Op> op) {
      current = std::shared_ptr<AsyncOperation>(std::move(op));
      return {};
    }
    template <class Seq>
    requires(std::is_base_of_v<StepSequence, Seq> && !std::is_same_v<Seq, StepSequence>) std::suspend_always
        yield_value(std::shared_ptr<Seq> seq) {
      current = std::shared_ptr<StepSequence>(std::move(seq));
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Steps() = default;
  Steps(Steps&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Steps& operator=(Steps&& o) noexcept {
    if (this != &o) {
      destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Steps(const Steps&) = delete;
  Steps& operator=(const Steps&) = delete;
  ~Steps() override { destroy(); }

  // Runs the body to its next co_yield; rethrows what the body threw.
  bool moveNext() override {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    if (handle_.promise().error) {
      auto e = std::exchange(handle_.promise().error, nullptr);
      std::rethrow_exception(e);
    }
    return !handle_.done();
  }
  WaitValue current() const override { return handle_ ? handle_.promise().current : WaitValue{NextFrame{}}; }

 private:
  explicit Steps(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

// The engine's record of one started routine; Component::startRoutine returns it shared.
class Routine {
 public:
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  // True until the routine has ended, been stopped or died with its host.
  bool running() const { return state_ == State::Running; }
  // True when the body ran to its end (not when it was stopped or threw).
  bool finished() const { return state_ == State::Finished; }
  bool stopped() const { return state_ == State::Stopped; }
  // Stops at once; the body is never advanced again. Safe to call more than once, and from inside the body.
  void stop();
  // The host component while it lives, else nullptr.
  Component* host() const;

  // Only the engine makes routines.
  class Key {
    friend class Engine;
    friend class Component;
    Key() = default;
  };
  explicit Routine(Key) {}

 private:
  friend class Engine;
  friend class Component;
  enum class State { Running, Finished, Stopped };
  enum class Wait { None, NextFrame, Seconds, Realtime, FixedStep, EndOfFrame, Operation };

  std::uint32_t hostSlot_ = 0;
  std::uint32_t hostGeneration_ = 0;
  State state_ = State::Running;
  Wait wait_ = Wait::None;
  double resumeAt_ = 0.0;        // for Seconds (game time) and Realtime (real time)
  int yieldedInFrame_ = 0;       // a frame wait never resumes in the frame it was yielded in
  long long yieldedInStep_ = 0;  // nor a step wait in the physics step it was yielded in
  std::shared_ptr<AsyncOperation> operation_;
  // The innermost sequence runs; outer ones wait for it to end.
  std::vector<std::shared_ptr<StepSequence>> stack_;
  class Engine* engine_ = nullptr;
};

}  // namespace engine
