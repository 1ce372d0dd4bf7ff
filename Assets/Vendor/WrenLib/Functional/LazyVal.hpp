// LazyVal<A>: a value computed on first demand (`strict`) and then kept. It is also a heap future
// that completes when the value has been computed; `value`, `isCompleted` and `onComplete` never
// force the computation. Shared by std::shared_ptr; main thread only.
#pragma once

#include "Assets/Vendor/WrenLib/Functional/IHeapFuture.hpp"

namespace com::quillbeam::WrenLib::Functional {

template <class A>
class LazyVal : public IHeapFuture<A> {
 public:
  // Forces the computation if needed and returns the value.
  virtual const A& strict() = 0;
};

}  // namespace com::quillbeam::WrenLib::Functional
