// ObservableReadOnlyLinkedListQueue<A>: a window over a linked list; `collection` is one read-only
// view of that list, so every view handed out shows the current contents.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Collection/LinkedList.hpp"
#include "Assets/Vendor/WrenLib/Collection/ReadOnlyLinkedList.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IObservableQueue.hpp"

namespace com::quillbeam::WrenLib::Reactive {

template <class A>
class ObservableReadOnlyLinkedListQueue final
    : public IObservableQueue<A, Collection::ReadOnlyLinkedList<A>> {
 public:
  ObservableReadOnlyLinkedListQueue() : buffer(std::make_shared<Collection::LinkedList<A>>()), view(buffer) {}

  void addLast(const A& a) override { buffer->AddLast(a); }
  void removeFirst() override { buffer->RemoveFirst(); }
  int count() const override { return buffer->Count(); }
  Collection::ReadOnlyLinkedList<A> collection() const override { return view; }

 private:
  std::shared_ptr<Collection::LinkedList<A>> buffer;
  Collection::ReadOnlyLinkedList<A> view;
};

}  // namespace com::quillbeam::WrenLib::Reactive
