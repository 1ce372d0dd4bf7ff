#pragma once
// The common body of ImmutableList and ImmutableArray: a handle to one shared, never-changed
// std::vector. Copies share the storage; "changing" operations answer a new collection and leave
// this one as it is. Equality is identity (the same storage), so a newly built collection counts
// as different even when its elements are equal. Every empty collection made by default shares
// one storage per type, so all of them are equal.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Collection::detail {

template <class Derived, class T>
class SharedVector {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;
  using iterator = const_iterator;

  SharedVector() : data_(emptyStorage()) {}
  // Adopts the vector as the storage (no element is copied).
  explicit SharedVector(std::vector<T>&& items)
      : data_(items.empty() ? emptyStorage() : std::make_shared<const std::vector<T>>(std::move(items))) {}

  static Derived Empty() { return Derived(); }
  template <class R>
  static Derived CreateRange(const R& items) {
    std::vector<T> v;
    for (auto&& x : items) v.push_back(x);
    return Derived(std::move(v));
  }

  std::size_t size() const { return data_->size(); }
  bool empty() const { return data_->empty(); }
  bool IsEmpty() const { return data_->empty(); }

  // Unchecked, like std::vector::operator[]; the checked forms are the Exts' `get` and `a`.
  const T& operator[](std::size_t i) const { return (*data_)[i]; }
  const_iterator begin() const { return data_->begin(); }
  const_iterator end() const { return data_->end(); }
  const T* data() const { return data_->data(); }
  const std::vector<T>& asVector() const { return *data_; }

  Derived Add(T item) const {
    std::vector<T> v;
    v.reserve(data_->size() + 1);
    v.insert(v.end(), data_->begin(), data_->end());
    v.push_back(std::move(item));
    return Derived(std::move(v));
  }
  template <class R>
  Derived AddRange(const R& items) const {
    std::vector<T> v(data_->begin(), data_->end());
    for (auto&& x : items) v.push_back(x);
    return Derived(std::move(v));
  }
  // `item` placed at `index` (0 to the size); throws std::out_of_range otherwise.
  Derived Insert(int index, T item) const {
    if (index < 0 || static_cast<std::size_t>(index) > size()) badIndex(index);
    std::vector<T> v(data_->begin(), data_->end());
    v.insert(v.begin() + index, std::move(item));
    return Derived(std::move(v));
  }
  Derived SetItem(int index, T item) const {
    checkIndex(index);
    std::vector<T> v(data_->begin(), data_->end());
    v[static_cast<std::size_t>(index)] = std::move(item);
    return Derived(std::move(v));
  }
  Derived RemoveAt(int index) const {
    checkIndex(index);
    std::vector<T> v(data_->begin(), data_->end());
    v.erase(v.begin() + index);
    return Derived(std::move(v));
  }
  // Without the first element equal to `item`; this very collection when there is none.
  Derived Remove(const T& item) const {
    const int i = IndexOf(item);
    return i < 0 ? self() : RemoveAt(i);
  }
  int IndexOf(const T& item) const {
    for (std::size_t i = 0; i < data_->size(); ++i)
      if (Functional::defaultEquals((*data_)[i], item)) return static_cast<int>(i);
    return -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  Derived Clear() const { return Derived(); }

  friend bool operator==(const Derived& a, const Derived& b) { return a.data_ == b.data_; }
  // Identity hash, matching identity equality.
  std::int32_t hashCode() const { return Functional::defaultHash(static_cast<const void*>(data_.get())); }

 private:
  const Derived& self() const { return static_cast<const Derived&>(*this); }
  static const std::shared_ptr<const std::vector<T>>& emptyStorage() {
    // Leaked on purpose: collections may still be released during static destruction.
    static const auto* empty =
        new std::shared_ptr<const std::vector<T>>(std::make_shared<const std::vector<T>>());
    return *empty;
  }
  void checkIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= size()) badIndex(index);
  }
  [[noreturn]] void badIndex(int index) const {
    throw std::out_of_range("index " + std::to_string(index) +
                            " is out of range (size: " + std::to_string(size()) + ")");
  }

  std::shared_ptr<const std::vector<T>> data_;
};

}  // namespace com::quillbeam::WrenLib::Collection::detail
