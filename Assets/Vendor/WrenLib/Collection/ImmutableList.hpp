#pragma once
// An immutable list over one shared, never-changed vector, compared by identity (see SharedVector).

#include "Assets/Vendor/WrenLib/Collection/detail/SharedVector.hpp"

namespace com::quillbeam::WrenLib::Collection {

template <class T>
class ImmutableList : public detail::SharedVector<ImmutableList<T>, T> {
  using Base = detail::SharedVector<ImmutableList<T>, T>;

 public:
  class Builder;

  ImmutableList() = default;
  ImmutableList(std::initializer_list<T> items) : Base(std::vector<T>(items)) {}
  explicit ImmutableList(std::vector<T>&& items) : Base(std::move(items)) {}

  int Count() const { return static_cast<int>(this->size()); }
  Builder ToBuilder() const { return Builder(*this); }
};

// Collects elements for a list; stays usable after ToImmutable.
template <class T>
class ImmutableList<T>::Builder {
 public:
  Builder() = default;
  explicit Builder(const ImmutableList& from) : items_(from.begin(), from.end()) {}

  void Add(T item) { items_.push_back(std::move(item)); }
  int Count() const { return static_cast<int>(items_.size()); }
  ImmutableList ToImmutable() const { return ImmutableList(std::vector<T>(items_)); }

 private:
  std::vector<T> items_;
};

}  // namespace com::quillbeam::WrenLib::Collection

template <class T>
struct std::hash<com::quillbeam::WrenLib::Collection::ImmutableList<T>> {
  std::size_t operator()(const com::quillbeam::WrenLib::Collection::ImmutableList<T>& l) const {
    return static_cast<std::uint32_t>(l.hashCode());
  }
};
