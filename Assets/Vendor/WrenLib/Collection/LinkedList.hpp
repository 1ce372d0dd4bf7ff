#pragma once
// LinkedList: a doubly linked list (std::list) that knows when it was changed, so that a walk
// over it fails with std::logic_error at its next step after a change instead of following a
// removed node.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <stdexcept>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Collection {

template <class A>
class LinkedList {
 public:
  using value_type = A;

  int Count() const { return static_cast<int>(items_.size()); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  void AddLast(A a) {
    touch();
    items_.push_back(std::move(a));
  }
  void AddFirst(A a) {
    touch();
    items_.push_front(std::move(a));
  }
  // Throw std::logic_error on an empty list.
  A RemoveFirst() {
    requireNotEmpty();
    touch();
    A a = std::move(items_.front());
    items_.pop_front();
    return a;
  }
  A RemoveLast() {
    requireNotEmpty();
    touch();
    A a = std::move(items_.back());
    items_.pop_back();
    return a;
  }
  void Clear() {
    touch();
    items_.clear();
  }

  // The first and the last element; None for an empty list.
  Functional::Option<A> First() const {
    return items_.empty() ? Functional::Option<A>() : Functional::Option<A>(items_.front());
  }
  Functional::Option<A> Last() const {
    return items_.empty() ? Functional::Option<A>() : Functional::Option<A>(items_.back());
  }

  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = A;
    using difference_type = std::ptrdiff_t;
    using reference = const A&;
    using pointer = const A*;
    iterator() = default;
    const A& operator*() const {
      check();
      return *it_;
    }
    const A* operator->() const { return &**this; }
    iterator& operator++() {
      check();
      ++it_;
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    friend bool operator==(const iterator& a, const iterator& b) {
      if (a.list_ != nullptr) a.check();
      if (b.list_ != nullptr) b.check();
      return a.it_ == b.it_;
    }

   private:
    friend class LinkedList;
    iterator(const LinkedList* l, typename std::list<A>::const_iterator it)
        : list_(l), it_(it), version_(l->version_) {}
    void check() const {
      if (list_->version_ != version_)
        throw std::logic_error("Collection was modified; enumeration operation may not execute.");
    }
    const LinkedList* list_ = nullptr;
    typename std::list<A>::const_iterator it_;
    std::uint64_t version_ = 0;
  };
  iterator begin() const { return iterator(this, items_.begin()); }
  iterator end() const { return iterator(this, items_.end()); }

 private:
  void touch() { ++version_; }
  void requireNotEmpty() const {
    if (items_.empty()) throw std::logic_error("The LinkedList is empty.");
  }

  std::list<A> items_;
  std::uint64_t version_ = 0;
};

}  // namespace com::quillbeam::WrenLib::Collection
