#pragma once
// ReadOnlyLinkedList: a read-only view of a linked list owned by someone else. The list is shared,
// not copied, so the owner's changes show through the view. Two views are equal when they show
// the same list object.

#include <cstdint>
#include <memory>
#include <utility>

#include "Assets/Vendor/WrenLib/Collection/LinkedList.hpp"
#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Collection {

template <class A>
class ReadOnlyLinkedList {
 public:
  using value_type = A;
  using iterator = typename LinkedList<A>::iterator;

  // The view needs a list: a null one is refused (std::invalid_argument).
  explicit ReadOnlyLinkedList(std::shared_ptr<const LinkedList<A>> backingList)
      : backing_(std::move(backingList)) {
    if (!backing_) throw std::invalid_argument("backingList is null");
  }

  int Count() const { return backing_->Count(); }
  Functional::Option<A> Last() const { return backing_->Last(); }
  iterator begin() const { return backing_->begin(); }
  iterator end() const { return backing_->end(); }

  friend bool operator==(const ReadOnlyLinkedList& a, const ReadOnlyLinkedList& b) {
    return a.backing_ == b.backing_;
  }
  std::int32_t hashCode() const { return Functional::defaultHash(static_cast<const void*>(backing_.get())); }

 private:
  std::shared_ptr<const LinkedList<A>> backing_;
};

}  // namespace com::quillbeam::WrenLib::Collection
