#pragma once
// RandomList: a list whose removal by index moves the last element into the freed position, so a
// removal costs the same wherever it happens (the order of the remaining elements changes).
//
// Iteration is by index and checked: a walk that sees the list changed since it started throws
// std::logic_error at its next step instead of reading stale or moved elements.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Collection {

template <class A>
class RandomList {
 public:
  using value_type = A;

  int Count() const { return static_cast<int>(backing_.size()); }
  std::size_t size() const { return backing_.size(); }
  bool IsReadOnly() const { return false; }

  void Add(A item) {
    backing_.push_back(std::move(item));
    ++version_;
  }
  void Clear() {
    backing_.clear();
    ++version_;
  }

  const A& operator[](int index) const { return backing_[checkIndex(index)]; }
  // Writes the element at `index` (a change, as far as running walks are concerned).
  void Set(int index, A item) {
    backing_[checkIndex(index)] = std::move(item);
    ++version_;
  }

  int IndexOf(const A& item) const {
    for (std::size_t i = 0; i < backing_.size(); ++i)
      if (Functional::defaultEquals(backing_[i], item)) return static_cast<int>(i);
    return -1;
  }
  bool Contains(const A& item) const { return IndexOf(item) != -1; }
  void CopyTo(std::span<A> array, int arrayIndex) const {
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
        array.size() - static_cast<std::size_t>(arrayIndex) < backing_.size())
      throw std::invalid_argument("Destination array was not long enough.");
    std::copy(backing_.begin(), backing_.end(), array.begin() + arrayIndex);
  }

  // At the count appends; below it the element at `index` moves to the end and `item` takes its
  // place. Any other index throws std::out_of_range.
  void Insert(int index, A item) {
    if (index < 0 || index > Count()) throw std::out_of_range("Index must be within the bounds of the List.");
    if (index == Count()) {
      backing_.push_back(std::move(item));
    } else {
      A moved = std::move(backing_[static_cast<std::size_t>(index)]);
      backing_[static_cast<std::size_t>(index)] = std::move(item);
      backing_.push_back(std::move(moved));
    }
    ++version_;
  }

  // Removes the element at `index` by moving the last element there.
  void RemoveAt(int index) {
    if (index < 0)
      throw std::out_of_range(
          fmt::format("Invalid index {0} for {1} of size {2}!", index, "RandomList", Count()));
    if (backing_.empty())
      throw std::out_of_range(fmt::format("Can't remove index {0} from empty {1}!", index, "RandomList"));
    if (index >= Count())
      throw std::out_of_range(
          "Index was out of range. Must be non-negative and less than the size of the collection.");
    if (index != Count() - 1) backing_[static_cast<std::size_t>(index)] = std::move(backing_.back());
    backing_.pop_back();
    ++version_;
  }

  bool Remove(const A& item) {
    const int i = IndexOf(item);
    if (i == -1) return false;
    RemoveAt(i);
    return true;
  }

  // Removes every element for which `predicate` holds; each element is tested exactly once, also
  // those moved into freed positions.
  template <class P>
  void RemoveWhere(P&& predicate) {
    int i = 0;
    while (i < Count()) {
      if (predicate(backing_[static_cast<std::size_t>(i)]))
        RemoveAt(i);
      else
        ++i;
    }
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
      return list_->backing_[i_];
    }
    const A* operator->() const { return &**this; }
    iterator& operator++() {
      check();
      ++i_;
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    // A walk is at its end at the count of the list; comparing also checks for changes.
    friend bool operator==(const iterator& a, const iterator& b) {
      const iterator& walk = a.isEnd_ ? b : a;
      const iterator& other = a.isEnd_ ? a : b;
      if (walk.isEnd_) return true;
      walk.check();
      if (other.isEnd_) return walk.atEnd();
      return walk.i_ == other.i_;
    }

   private:
    friend class RandomList;
    iterator(const RandomList* l, bool isEnd) : list_(l), version_(l->version_), isEnd_(isEnd) {}
    bool atEnd() const { return i_ >= list_->backing_.size(); }
    void check() const {
      if (list_->version_ != version_)
        throw std::logic_error("Collection was modified; enumeration operation may not execute.");
    }
    const RandomList* list_ = nullptr;
    std::size_t i_ = 0;
    std::uint64_t version_ = 0;
    bool isEnd_ = true;
  };
  iterator begin() const { return iterator(this, false); }
  iterator end() const { return iterator(this, true); }

 private:
  std::size_t checkIndex(int index) const {
    if (index < 0 || index >= Count())
      throw std::out_of_range(
          "Index was out of range. Must be non-negative and less than the size of the collection.");
    return static_cast<std::size_t>(index);
  }

  std::vector<A> backing_;
  std::uint64_t version_ = 0;
};

}  // namespace com::quillbeam::WrenLib::Collection
