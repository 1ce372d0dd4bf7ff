#pragma once
// An immutable array over one shared, never-changed vector, compared by identity (see SharedVector).

#include "Assets/Vendor/WrenLib/Collection/detail/SharedVector.hpp"

namespace com::quillbeam::WrenLib::Collection {

template <class T>
class ImmutableArray : public detail::SharedVector<ImmutableArray<T>, T> {
  using Base = detail::SharedVector<ImmutableArray<T>, T>;

 public:
  class Builder;

  ImmutableArray() = default;
  ImmutableArray(std::initializer_list<T> items) : Base(std::vector<T>(items)) {}
  explicit ImmutableArray(std::vector<T>&& items) : Base(std::move(items)) {}

  int Length() const { return static_cast<int>(this->size()); }
  // Takes over `items` as the storage without copying; the caller gives the vector up.
  static ImmutableArray adopt(std::vector<T>&& items) { return ImmutableArray(std::move(items)); }
  static Builder CreateBuilder(int initialCapacity = 8) { return Builder(initialCapacity); }
};

// Collects elements for an array; stays usable after ToImmutable.
template <class T>
class ImmutableArray<T>::Builder {
 public:
  // Throws std::out_of_range for a negative capacity.
  explicit Builder(int initialCapacity = 8) {
    if (initialCapacity < 0)
      throw std::out_of_range("capacity must not be negative, was " + std::to_string(initialCapacity));
    items_.reserve(static_cast<std::size_t>(initialCapacity));
  }

  void Add(T item) { items_.push_back(std::move(item)); }
  int Count() const { return static_cast<int>(items_.size()); }
  std::size_t Capacity() const { return items_.capacity(); }
  const T& operator[](std::size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  ImmutableArray ToImmutable() const { return ImmutableArray(std::vector<T>(items_)); }
  // Hands the collected elements over without copying and leaves the builder empty.
  ImmutableArray MoveToImmutable() { return ImmutableArray(std::exchange(items_, {})); }

 private:
  std::vector<T> items_;
};

}  // namespace com::quillbeam::WrenLib::Collection

template <class T>
struct std::hash<com::quillbeam::WrenLib::Collection::ImmutableArray<T>> {
  std::size_t operator()(const com::quillbeam::WrenLib::Collection::ImmutableArray<T>& a) const {
    return static_cast<std::uint32_t>(a.hashCode());
  }
};
