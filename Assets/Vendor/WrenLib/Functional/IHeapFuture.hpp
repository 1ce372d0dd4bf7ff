// IHeapFuture<A>: a shared value that is completed once, later. Listeners registered before the
// completion run at the completion, in order; those registered after it run at once. Implemented by
// the promise-backed futures and by the lazy values (a lazy value completes when it is computed).
#pragma once

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Functional {

template <class A>
class IHeapFuture {
 public:
  virtual ~IHeapFuture() = default;
  virtual bool isCompleted() const = 0;
  virtual void onComplete(Act<A> action) = 0;
  virtual Option<A> value() const = 0;
};

}  // namespace com::quillbeam::WrenLib::Functional
