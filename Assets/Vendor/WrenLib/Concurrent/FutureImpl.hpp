// FutureImpl<A>: the heap future completed once through its promise. The same object is the promise
// given to the producer and the heap future held by the consumers.
//
// Completion sets the value first and only then calls the listeners, first registered first: a
// listener that registers on the same future meanwhile is called at once (nested), and a listener
// that completes another future finishes that completion before the next listener of this one runs.
// A listener that throws leaves the value set; the exception reaches the completing caller and the
// listeners after it are not called. Main thread only.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IHeapFuture.hpp"
#include "Assets/Vendor/WrenLib/Functional/IllegalStateException.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

template <class A>
class FutureImpl final : public Functional::IHeapFuture<A>,
                         public Promise<A>,
                         public std::enable_shared_from_this<FutureImpl<A>> {
 public:
  FutureImpl() = default;
  FutureImpl(const FutureImpl&) = delete;
  FutureImpl& operator=(const FutureImpl&) = delete;

  bool isCompleted() const override { return value_.isSome(); }
  Functional::Option<A> value() const override { return value_; }

  void onComplete(Act<A> action) override {
    if (value_.isSome()) {
      action(value_.get());
    } else {
      listeners_.push_back(std::move(action));
    }
  }

  bool tryComplete(A v) override {
    if (value_.isSome()) return false;
    // A listener may drop the last owner of this future; keep it alive until the walk is over.
    auto self = this->weak_from_this().lock();
    value_ = Functional::Option<A>(std::move(v));
    auto listeners = std::move(listeners_);
    listeners_ = {};
    const A& held = value_.get();
    for (auto& listener : listeners) listener(held);
    return true;
  }

  void complete(A v) override {
    if (value_.isSome()) {
      throw IllegalStateException(
          fmt::format("Trying to complete future with \"{0}\" but it is already completed with \"{1}\"",
                      Functional::text(v), Functional::text(value_.get())));
    }
    tryComplete(std::move(v));
  }

  // Listeners waiting for the completion (for diagnostics and tests).
  std::size_t listenerCount() const { return listeners_.size(); }

  // "FutureImpl(Some(5))" or "FutureImpl(None)".
  friend std::string toString(const FutureImpl& f) { return "FutureImpl(" + toString(f.value_) + ")"; }

 private:
  std::vector<Act<A>> listeners_;
  Functional::Option<A> value_;
};

}  // namespace com::quillbeam::WrenLib::Concurrent
