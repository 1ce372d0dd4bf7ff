// LazyValImpl<A>: the lazy value computed once by its initializer.
//
// An initializer that throws leaves the value not computed (the next `strict` tries again; pending
// listeners stay). After the computation the pending listeners run in registration order, then the
// optional after-initialization action. A listener that throws ends that walk: the later listeners and
// the action do not run, and the value stays computed.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Functional {

template <class A>
class LazyValImpl final : public LazyVal<A> {
 public:
  explicit LazyValImpl(Fn<A> initializer, Option<Act<A>> afterInitialization = None{})
      : initializer_(std::move(initializer)), afterInitialization_(std::move(afterInitialization)) {}

  const A& strict() override {
    if (!obj_) {
      obj_.emplace(initializer_());
      onValueInited(*obj_);
    }
    return *obj_;
  }
  bool isCompleted() const override { return obj_.has_value(); }
  Option<A> value() const override { return obj_ ? Option<A>(*obj_) : Option<A>(); }
  void onComplete(Act<A> action) override {
    if (obj_) {
      action(*obj_);
    } else {
      listeners_.push_back(std::move(action));
    }
  }

 private:
  void onValueInited(const A& value) {
    // Taken out first: a listener that registers again is served at once, not appended.
    auto listeners = std::move(listeners_);
    listeners_ = {};
    for (auto& listener : listeners) listener(value);
    if (afterInitialization_.isSome()) afterInitialization_.unsafeGetValue()(value);
  }

  std::optional<A> obj_;
  Fn<A> initializer_;
  Option<Act<A>> afterInitialization_;
  std::vector<Act<A>> listeners_;
};

}  // namespace com::quillbeam::WrenLib::Functional
