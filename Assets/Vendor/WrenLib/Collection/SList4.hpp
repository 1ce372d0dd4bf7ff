#pragma once
// SList4: a list held by value whose first four elements live inline; the rest go to a fallback
// vector made only when a fifth element arrives, and kept from then on (also when emptied) so
// that a list that once grew does not allocate again.
//
// Copies are deep (the fallback vector is copied too), so a copy taken to read - an enumerator,
// a search - is never affected by later changes to the original.

#include <cstddef>
#include <deque>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/IListDefaultImpls.hpp"
#include "Assets/Vendor/WrenLib/Collection/IListStructEnumerator.hpp"
#include "Assets/Vendor/WrenLib/Collection/SequenceText.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Collection {

// What a list calls when it first makes its fallback vector. The collections sit below the logger, so the
// logger installs its callback (it logs "Creating fallback list for SList4" at verbose); none is called
// while none is installed.
using SList4FallbackCallback = void (*)();
void setSList4FallbackCallback(SList4FallbackCallback callback);

namespace slist4_detail {
// Calls the installed callback, if any. Out of line so that the list stays small where it is used.
void logFallbackCreated();
}  // namespace slist4_detail

template <class A>
class SList4 {
 public:
  static constexpr int STATIC_SIZE = 4;
  using value_type = A;

  int size() const { return size_; }
  int Count() const { return size_; }
  bool IsReadOnly() const { return false; }
  // Whether the fallback vector has been made (it stays once made).
  bool hasFallback() const { return fallback_.has_value(); }

  // Checked: an index below 0 or at or past the size throws std::out_of_range.
  A& operator[](int idx) { return slotRef(checkIndex(idx)); }
  const A& operator[](int idx) const { return const_cast<SList4&>(*this).slotRef(checkIndex(idx)); }

  void add(A value) {
    const int old = size_;
    size_ = old + 1;
    switch (old) {
      case 0:
        s0_ = std::move(value);
        return;
      case 1:
        s1_ = std::move(value);
        return;
      case 2:
        s2_ = std::move(value);
        return;
      case 3:
        s3_ = std::move(value);
        return;
      default:
        if (!fallback_) {
          slist4_detail::logFallbackCreated();
          fallback_.emplace();
        }
        fallback_->push_back(std::move(value));
    }
  }
  void Add(A value) { add(std::move(value)); }

  // Removes the element at `idx` and returns it; later elements move down by one.
  A removeAt(int idx) {
    checkIndex(idx);
    A result = std::move(slotRef(idx));
    if (idx < STATIC_SIZE) {
      if (idx == 0) s0_ = std::move(s1_);
      if (idx <= 1) s1_ = std::move(s2_);
      if (idx <= 2) s2_ = std::move(s3_);
      if (fallback_ && !fallback_->empty()) {
        s3_ = std::move(fallback_->front());
        fallback_->erase(fallback_->begin());
      } else {
        s3_ = A{};
      }
    } else {
      fallback_->erase(fallback_->begin() + (idx - STATIC_SIZE));
    }
    --size_;
    return result;
  }
  void RemoveAt(int idx) { removeAt(idx); }

  // Empties the list; the fallback vector (when made) is kept, emptied.
  void clear() {
    s0_ = A{};
    s1_ = A{};
    s2_ = A{};
    s3_ = A{};
    if (fallback_) fallback_->clear();
    size_ = 0;
  }
  void Clear() { clear(); }

  int IndexOf(const A& item) const { return IListDefaultImpls::indexOf(*this, item); }
  bool Contains(const A& item) const { return IListDefaultImpls::contains(*this, item); }
  bool Remove(const A& item) { return IListDefaultImpls::remove(*this, item); }
  void Insert(int idx, A item) { IListDefaultImpls::insert(*this, idx, std::move(item)); }
  void CopyTo(std::span<A> array, int arrayIndex) const {
    IListDefaultImpls::copyTo(*this, array, arrayIndex);
  }

  // An enumerator over a copy of this list.
  IListStructEnumerator<SList4, A> GetEnumerator() const { return IListStructEnumerator<SList4, A>(*this); }

  // Index-based iteration over this list itself.
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = A;
    using difference_type = std::ptrdiff_t;
    using reference = const A&;
    using pointer = const A*;
    iterator() = default;
    const A& operator*() const { return (*list_)[i_]; }
    const A* operator->() const { return &(*list_)[i_]; }
    iterator& operator++() {
      ++i_;
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++i_;
      return old;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.i_ == b.i_; }

   private:
    friend class SList4;
    iterator(const SList4* l, int i) : list_(l), i_(i) {}
    const SList4* list_ = nullptr;
    int i_ = 0;
  };
  using const_iterator = iterator;
  iterator begin() const { return iterator(this, 0); }
  iterator end() const { return iterator(this, size_); }

  // "SList4(s0, s1, s2, s3, fallback)": all four slots whatever the size, then the fallback's
  // debug text, or "-" when it was never made.
  friend std::string toString(const SList4& l) {
    using Functional::text;
    const std::string fb = l.fallback_
                               ? Extensions::IEnumerableExts::asDebugString(*l.fallback_, false, false)
                               : std::string("-");
    return fmt::format("{0}({1}, {2}, {3}, {4}, {5})", "SList4", text(l.s0_), text(l.s1_), text(l.s2_),
                       text(l.s3_), fb);
  }
  friend std::ostream& operator<<(std::ostream& o, const SList4& l) { return o << toString(l); }

 private:
  int checkIndex(int idx) const {
    if (idx < 0 || idx >= size_)
      throw std::out_of_range(fmt::format("index {0} is out of bounds (size: {1})", idx, size_));
    return idx;
  }
  A& slotRef(int idx) {
    switch (idx) {
      case 0:
        return s0_;
      case 1:
        return s1_;
      case 2:
        return s2_;
      case 3:
        return s3_;
      default:
        return (*fallback_)[static_cast<std::size_t>(idx - STATIC_SIZE)];
    }
  }

  A s0_{}, s1_{}, s2_{}, s3_{};
  // std::vector<bool> hands out proxies, not bool&; a deque of bool holds real bools.
  std::optional<std::conditional_t<std::is_same_v<A, bool>, std::deque<bool>, std::vector<A>>> fallback_;
  int size_ = 0;
};

}  // namespace com::quillbeam::WrenLib::Collection
