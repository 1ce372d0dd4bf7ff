#pragma once
// A double-ended queue over a ring buffer whose capacity is always a power of two, so that a
// logical index maps to its slot with one addition and one AND.
//
// Constant-time addition and removal at both ends, checked indexed access from the front, and
// in-place access to an element's slot (GetRef) so that value elements can be updated without
// copying them out and back. Slots outside the occupied range hold T{} once vacated, so the deque
// keeps nothing alive that it no longer holds.

#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/Utility.hpp"

namespace com::quillbeam::WrenLib::Collection {

template <class T>
class Deque {
 public:
  static constexpr int defaultCapacity = 16;

  class iterator;
  using value_type = T;
  using const_iterator = iterator;

  Deque() : Deque(defaultCapacity) {}
  // Throws std::out_of_range for a negative capacity.
  explicit Deque(int capacity) {
    if (capacity < 0) throw std::out_of_range("capacity is less than 0.");
    setCapacity(capacity);
  }

  int Count() const { return count_; }
  std::size_t size() const { return static_cast<std::size_t>(count_); }
  bool IsEmpty() const { return count_ == 0; }
  bool empty() const { return count_ == 0; }

  int Capacity() const { return static_cast<int>(buffer_.size()); }
  // Re-packs the elements from slot 0 into a buffer of the next power of two at or above `value`;
  // does nothing when the buffer already has exactly that length.
  void setCapacity(int value) {
    if (value < 0) throw std::out_of_range("Capacity is less than 0.");
    if (value < count_) throw std::logic_error("Capacity cannot be set to a value less than Count");
    if (hasBuffer_ && Capacity() == value) return;
    const int newLength = Utility::ClosestPowerOfTwoGreaterThan(value);
    if (value > 0 && newLength <= 0) throw std::length_error("Deque capacity is too large");
    std::vector<T> fresh(static_cast<std::size_t>(newLength));
    for (int i = 0; i < count_; ++i) fresh[static_cast<std::size_t>(i)] = std::move(buffer_[slot(i)]);
    buffer_ = std::move(fresh);
    hasBuffer_ = true;
    startOffset_ = 0;
    mask_ = newLength - 1;
  }

  void AddBack(T item) {
    ensureRoomFor(1);
    buffer_[slot(count_)] = std::move(item);
    ++count_;
  }
  void Add(T item) { AddBack(std::move(item)); }
  void AddFront(T item) {
    ensureRoomFor(1);
    startOffset_ = (startOffset_ - 1) & mask_;
    buffer_[static_cast<std::size_t>(startOffset_)] = std::move(item);
    ++count_;
  }
  T RemoveFront() {
    requireNotEmpty();
    T item = std::exchange(buffer_[static_cast<std::size_t>(startOffset_)], T{});
    startOffset_ = (startOffset_ + 1) & mask_;
    --count_;
    return item;
  }
  T RemoveBack() {
    requireNotEmpty();
    --count_;
    return std::exchange(buffer_[slot(count_)], T{});
  }

  const T& Get(int index) const { return buffer_[checkedSlot(index)]; }
  void Set(int index, T item) { buffer_[checkedSlot(index)] = std::move(item); }
  T& GetRef(int index) { return buffer_[checkedSlot(index)]; }
  T& operator[](int index) { return GetRef(index); }
  const T& operator[](int index) const { return Get(index); }

  void Insert(int index, T item) {
    // Room first: a failing insert may still have grown the buffer, as callers may observe.
    ensureRoomFor(1);
    if (index == 0) {
      AddFront(std::move(item));
    } else if (index == count_) {
      AddBack(std::move(item));
    } else {
      T one[1] = {std::move(item)};
      InsertRange(index, std::span<T>(one));
    }
  }

  template <std::ranges::forward_range R>
  void InsertRange(int index, R&& collection) {
    insertRange(index, collection, 0, Utility::Count(collection));
  }
  // Inserts `count` elements of `collection`, starting at its element `fromIndex`.
  template <std::ranges::forward_range R>
  void InsertRange(int index, R&& collection, int fromIndex, int count) {
    if (fromIndex < 0 || count < 0 || fromIndex > Utility::Count(collection) - count)
      throw std::invalid_argument(
          fmt::format("Invalid fromIndex ({0}) or count ({1}) for the collection", fromIndex, count));
    insertRange(index, collection, fromIndex, count);
  }

  void RemoveAt(int index) {
    if (index == 0) {
      RemoveFront();
    } else if (count_ > 0 && index == count_ - 1) {
      RemoveBack();
    } else {
      RemoveRange(index, 1);
    }
  }

  void RemoveRange(int index, int count) {
    requireNotEmpty();
    if (count < 0) throw std::out_of_range(fmt::format("Invalid count {0}", count));
    if (index < 0 || index > count_ - count) throwIndex();
    resetRange(index, count);
    if (index == 0) {
      startOffset_ = (startOffset_ + count) & mask_;
      count_ -= count;
    } else if (index + count == count_) {
      count_ -= count;
    } else if (index + count / 2 < count_ / 2) {
      // Fewer elements before the gap: shift the head up, last one first.
      for (int i = index - 1; i >= 0; --i) buffer_[slot(i + count)] = std::move(buffer_[slot(i)]);
      resetRange(0, count);
      startOffset_ = (startOffset_ + count) & mask_;
      count_ -= count;
    } else {
      // Shift the tail down, first one first.
      for (int i = index + count; i < count_; ++i) buffer_[slot(i - count)] = std::move(buffer_[slot(i)]);
      resetRange(count_ - count, count);
      count_ -= count;
    }
  }

  int IndexOf(const T& item) const {
    for (int i = 0; i < count_; ++i)
      if (buffer_[slot(i)] == item) return i;
    return -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) != -1; }
  bool Remove(const T& item) {
    const int i = IndexOf(item);
    if (i == -1) return false;
    RemoveAt(i);
    return true;
  }

  // Empties the deque; the capacity stays.
  void Clear() {
    if (count_ > 0) resetRange(0, count_);
    count_ = 0;
    startOffset_ = 0;
  }

  // Copies the elements in logical order into `array` from `arrayIndex` on.
  void CopyTo(std::span<T> array, int arrayIndex) const {
    checkArguments(static_cast<long long>(array.size()), arrayIndex, count_);
    for (int i = 0; i < count_; ++i) array[static_cast<std::size_t>(arrayIndex + i)] = buffer_[slot(i)];
  }

  // The argument check of a length, an offset and a count, in that order.
  static void checkArguments(long long length, int offset, int count) {
    if (offset < 0) throw std::out_of_range("Invalid offset " + std::to_string(offset));
    if (count < 0) throw std::out_of_range("Invalid count " + std::to_string(count));
    if (length - offset < count)
      throw std::invalid_argument(
          fmt::format("Invalid offset ({0}) or count + ({1}) for source length {2}", offset, count, length));
  }

  // Walks the buffer's slots: the walk (one run, or two when the elements wrap past the end of the
  // buffer) is decided when it starts, and each step reads whatever the slot holds then. Changes
  // during a walk are not detected; a slot beyond a shrunken buffer ends the walk.
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;
    using pointer = const T*;

    iterator() = default;
    reference operator*() const { return deque_->buffer_[static_cast<std::size_t>(slot_)]; }
    pointer operator->() const { return &**this; }
    iterator& operator++() {
      ++slot_;
      settle();
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    friend bool operator==(const iterator& a, const iterator& b) {
      if (a.deque_ == nullptr || b.deque_ == nullptr) return a.deque_ == b.deque_;
      return a.slot_ == b.slot_ && a.wrapped_ == b.wrapped_;
    }

   private:
    friend class Deque;
    explicit iterator(const Deque* d) : deque_(d) {
      if (d->count_ == 0) {
        deque_ = nullptr;
        return;
      }
      slot_ = d->startOffset_;
      if (d->startOffset_ + d->count_ <= d->Capacity()) {
        end_ = d->startOffset_ + d->count_;
        secondRun_ = false;
      } else {
        end_ = d->Capacity();
        secondRun_ = true;
      }
      settle();
    }
    void settle() {
      if (slot_ >= end_ && secondRun_) {
        secondRun_ = false;
        wrapped_ = true;
        slot_ = 0;
        end_ = deque_->slotIndex(deque_->count_);
      }
      if (slot_ >= end_ || slot_ >= deque_->Capacity()) deque_ = nullptr;
    }

    const Deque* deque_ = nullptr;
    int slot_ = 0;
    int end_ = 0;
    bool secondRun_ = false;
    bool wrapped_ = false;
  };

  iterator begin() const { return iterator(this); }
  iterator end() const { return iterator(); }

 private:
  int slotIndex(int logical) const { return (startOffset_ + logical) & mask_; }
  std::size_t slot(int logical) const { return static_cast<std::size_t>(slotIndex(logical)); }

  std::size_t checkedSlot(int index) const {
    // Negative indexes are refused too: they would otherwise read a slot outside the elements.
    if (index < 0 || index >= count_) throwIndex();
    return slot(index);
  }
  [[noreturn]] static void throwIndex() {
    throw std::out_of_range("The supplied index is greater than the Count");
  }
  void requireNotEmpty() const {
    if (count_ == 0) throw std::logic_error("The Deque is empty");
  }
  void ensureRoomFor(int n) {
    if (static_cast<long long>(Capacity()) < static_cast<long long>(count_) + n) {
      if (static_cast<long long>(count_) + n > (1LL << 30))
        throw std::length_error("Deque capacity is too large");
      setCapacity(count_ + n);
    }
  }
  void resetRange(int index, int n) {
    for (int i = 0; i < n; ++i) buffer_[slot(index + i)] = T{};
  }

  template <class R>
  void insertRange(int index, R& collection, int fromIndex, int count) {
    if (index < 0 || index > count_) throwIndex();
    if (count == 0) return;
    ensureRoomFor(count);
    if (index < count_ / 2) {
      // Fewer elements before the gap: move the head towards the front, first one first.
      for (int i = 0; i < index; ++i) buffer_[slot(i - count)] = std::move(buffer_[slot(i)]);
      startOffset_ = (startOffset_ - count) & mask_;
    } else if (index < count_) {
      for (int i = count_ - 1; i >= index; --i) buffer_[slot(i + count)] = std::move(buffer_[slot(i)]);
    }
    auto it = std::ranges::begin(collection);
    std::ranges::advance(it, fromIndex);
    for (int k = 0; k < count; ++k, ++it) buffer_[slot(index + k)] = *it;
    count_ += count;
  }

  std::vector<T> buffer_;
  bool hasBuffer_ = false;
  int startOffset_ = 0;
  int mask_ = -1;
  int count_ = 0;
};

}  // namespace com::quillbeam::WrenLib::Collection
