#pragma once
// An immutable sorted set: a handle to one shared, never-changed sorted vector without duplicates.
//
// Iteration is in ascending order of `Less`. Equality is identity, like the other immutable
// collections.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>
#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Collection {

template <class T, class Less = Functional::DefaultLess<T>>
class ImmutableSortedSet {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;
  using iterator = const_iterator;

  ImmutableSortedSet() : data_(emptyStorage()) {}
  ImmutableSortedSet(std::initializer_list<T> items) : ImmutableSortedSet(std::vector<T>(items)) {}
  // Sorts the vector and drops duplicates (the first of equal elements stays).
  explicit ImmutableSortedSet(std::vector<T>&& items) : data_(emptyStorage()) {
    std::stable_sort(items.begin(), items.end(), Less{});
    auto equal = [](const T& a, const T& b) { return !Less{}(a, b) && !Less{}(b, a); };
    items.erase(std::unique(items.begin(), items.end(), equal), items.end());
    if (!items.empty()) data_ = std::make_shared<const std::vector<T>>(std::move(items));
  }

  template <class R>
  static ImmutableSortedSet CreateRange(const R& items) {
    std::vector<T> v;
    for (auto&& x : items) v.push_back(x);
    return ImmutableSortedSet(std::move(v));
  }

  std::size_t size() const { return data_->size(); }
  int Count() const { return static_cast<int>(data_->size()); }
  bool IsEmpty() const { return data_->empty(); }
  bool empty() const { return data_->empty(); }
  const T& operator[](std::size_t i) const { return (*data_)[i]; }
  const_iterator begin() const { return data_->begin(); }
  const_iterator end() const { return data_->end(); }

  bool Contains(const T& item) const {
    return std::binary_search(data_->begin(), data_->end(), item, Less{});
  }
  ImmutableSortedSet Add(T item) const {
    if (Contains(item)) return *this;
    std::vector<T> v(*data_);
    v.insert(std::upper_bound(v.begin(), v.end(), item, Less{}), std::move(item));
    return fromSorted(std::move(v));
  }
  ImmutableSortedSet Remove(const T& item) const {
    auto it = std::lower_bound(data_->begin(), data_->end(), item, Less{});
    if (it == data_->end() || Less{}(item, *it)) return *this;
    std::vector<T> v(*data_);
    v.erase(v.begin() + (it - data_->begin()));
    return fromSorted(std::move(v));
  }

  friend bool operator==(const ImmutableSortedSet& a, const ImmutableSortedSet& b) {
    return a.data_ == b.data_;
  }
  std::int32_t hashCode() const { return Functional::defaultHash(static_cast<const void*>(data_.get())); }

 private:
  static ImmutableSortedSet fromSorted(std::vector<T>&& v) {
    ImmutableSortedSet s;
    if (!v.empty()) s.data_ = std::make_shared<const std::vector<T>>(std::move(v));
    return s;
  }
  static const std::shared_ptr<const std::vector<T>>& emptyStorage() {
    // Leaked on purpose: sets may still be released during static destruction.
    static const auto* empty =
        new std::shared_ptr<const std::vector<T>>(std::make_shared<const std::vector<T>>());
    return *empty;
  }

  std::shared_ptr<const std::vector<T>> data_;
};

}  // namespace com::quillbeam::WrenLib::Collection
