// Promise<A>: the producer's side of a heap future. The object handed out as the promise is the same
// object the consumers' futures hold, so completing it completes every copy of the future at once.
#pragma once

namespace com::quillbeam::WrenLib::Concurrent {

template <class A>
class Promise {
 public:
  virtual ~Promise() = default;
  // Completes the future; fails with IllegalStateException when it is already completed.
  virtual void complete(A v) = 0;
  // Completes the future unless it is completed already; answers whether this call completed it.
  virtual bool tryComplete(A v) = 0;
};

}  // namespace com::quillbeam::WrenLib::Concurrent
