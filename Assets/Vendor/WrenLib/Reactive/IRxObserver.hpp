// IRxObserver<A>: what values can be pushed into.
#pragma once

namespace com::quillbeam::WrenLib::Reactive {

template <class A>
class IRxObserver {
 public:
  virtual ~IRxObserver() = default;
  virtual void push(const A& value) = 0;
};

}  // namespace com::quillbeam::WrenLib::Reactive
