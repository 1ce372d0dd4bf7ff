// NotReallyLazyVal<A>: a lazy value that is known from the start.
#pragma once

#include <utility>

#include "Assets/Vendor/WrenLib/Functional/LazyVal.hpp"

namespace com::quillbeam::WrenLib::Functional {

template <class A>
class NotReallyLazyVal final : public LazyVal<A> {
 public:
  explicit NotReallyLazyVal(A get) : strict_(std::move(get)) {}
  const A& strict() override { return strict_; }
  bool isCompleted() const override { return true; }
  Option<A> value() const override { return Option<A>(strict_); }
  void onComplete(Act<A> action) override { action(strict_); }

 private:
  A strict_;
};

}  // namespace com::quillbeam::WrenLib::Functional
