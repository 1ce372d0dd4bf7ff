#pragma once
// An immutable hash set: a handle to one shared, never-changed std::unordered_set.
//
// Copies share the storage; Add and Remove answer a new set (or this very set when nothing
// changes). Equality is identity, like the other immutable collections. Iteration order is the
// hash table's and is not meant to be relied on.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <unordered_set>
#include <utility>
#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Collection {

template <class T, class Hash = Functional::DefaultHash<T>, class Eq = Functional::DefaultEq<T>>
class ImmutableHashSet {
 public:
  using Storage = std::unordered_set<T, Hash, Eq>;
  using value_type = T;
  using const_iterator = typename Storage::const_iterator;
  using iterator = const_iterator;

  class Builder;

  ImmutableHashSet() : data_(emptyStorage()) {}
  ImmutableHashSet(std::initializer_list<T> items) : ImmutableHashSet(Storage(items)) {}
  explicit ImmutableHashSet(Storage&& items)
      : data_(items.empty() ? emptyStorage() : std::make_shared<const Storage>(std::move(items))) {}

  static ImmutableHashSet Empty() { return ImmutableHashSet(); }
  template <class R>
  static ImmutableHashSet CreateRange(const R& items) {
    Storage s;
    for (auto&& x : items) s.insert(x);
    return ImmutableHashSet(std::move(s));
  }

  std::size_t size() const { return data_->size(); }
  int Count() const { return static_cast<int>(data_->size()); }
  bool IsEmpty() const { return data_->empty(); }
  bool empty() const { return data_->empty(); }
  bool Contains(const T& item) const { return data_->find(item) != data_->end(); }
  const_iterator begin() const { return data_->begin(); }
  const_iterator end() const { return data_->end(); }

  ImmutableHashSet Add(T item) const {
    if (Contains(item)) return *this;
    Storage s(*data_);
    s.insert(std::move(item));
    return ImmutableHashSet(std::move(s));
  }
  ImmutableHashSet Remove(const T& item) const {
    if (!Contains(item)) return *this;
    Storage s(*data_);
    s.erase(item);
    return ImmutableHashSet(std::move(s));
  }
  // Same elements, whatever the order (unlike ==, which asks for the same set object).
  bool SetEquals(const ImmutableHashSet& other) const { return *data_ == *other.data_; }

  Builder ToBuilder() const { return Builder(*this); }

  friend bool operator==(const ImmutableHashSet& a, const ImmutableHashSet& b) { return a.data_ == b.data_; }
  std::int32_t hashCode() const { return Functional::defaultHash(static_cast<const void*>(data_.get())); }

 private:
  static const std::shared_ptr<const Storage>& emptyStorage() {
    // Leaked on purpose: sets may still be released during static destruction.
    static const auto* empty = new std::shared_ptr<const Storage>(std::make_shared<const Storage>());
    return *empty;
  }

  std::shared_ptr<const Storage> data_;
};

// Collects elements for a set (duplicates are dropped); stays usable after ToImmutable.
template <class T, class Hash, class Eq>
class ImmutableHashSet<T, Hash, Eq>::Builder {
 public:
  Builder() = default;
  explicit Builder(const ImmutableHashSet& from) : items_(from.begin(), from.end()) {}

  // True when the element was not in the set yet.
  bool Add(T item) { return items_.insert(std::move(item)).second; }
  bool Remove(const T& item) { return items_.erase(item) > 0; }
  bool Contains(const T& item) const { return items_.find(item) != items_.end(); }
  int Count() const { return static_cast<int>(items_.size()); }
  ImmutableHashSet ToImmutable() const { return ImmutableHashSet(Storage(items_)); }

 private:
  Storage items_;
};

}  // namespace com::quillbeam::WrenLib::Collection

template <class T, class H, class E>
struct std::hash<com::quillbeam::WrenLib::Collection::ImmutableHashSet<T, H, E>> {
  std::size_t operator()(const com::quillbeam::WrenLib::Collection::ImmutableHashSet<T, H, E>& s) const {
    return static_cast<std::uint32_t>(s.hashCode());
  }
};
