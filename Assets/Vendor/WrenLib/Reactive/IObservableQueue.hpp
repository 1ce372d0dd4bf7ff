// IObservableQueue<A, C>: the bounded window that `buffer` keeps; `collection` is the view of the
// current contents that `buffer` delivers.
#pragma once

namespace com::quillbeam::WrenLib::Reactive {

template <class A, class C>
class IObservableQueue {
 public:
  virtual ~IObservableQueue() = default;
  virtual void addLast(const A& a) = 0;
  virtual void removeFirst() = 0;
  virtual int count() const = 0;
  virtual C collection() const = 0;
};

}  // namespace com::quillbeam::WrenLib::Reactive
