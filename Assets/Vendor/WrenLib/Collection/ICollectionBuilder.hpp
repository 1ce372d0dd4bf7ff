#pragma once
// Builders of collections whose final size is known before the first element arrives: a factory
// takes the size and gives a builder; the caller adds the elements and asks for the collection.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/ImmutableArray.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableHashSet.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableList.hpp"

namespace com::quillbeam::WrenLib::Collection {

template <class A, class C>
class ICollectionBuilder {
 public:
  virtual ~ICollectionBuilder() = default;
  virtual void add(A a) = 0;
  virtual C build() = 0;
};

// A plain array of exactly the known size; positions never filled hold A{}.
template <class A>
class ArrayBuilder final : public ICollectionBuilder<A, std::vector<A>> {
 public:
  // Throws std::out_of_range for a negative size.
  explicit ArrayBuilder(int size) {
    if (size < 0) throw std::out_of_range(fmt::format("array size must not be negative, was {0}", size));
    builder_.resize(static_cast<std::size_t>(size));
  }
  // Throws std::out_of_range once the array is full; nothing is stored then.
  void add(A a) override {
    if (currentIdx_ >= builder_.size())
      throw std::out_of_range(fmt::format("Index was outside the bounds of the array (index {0}, length {1})",
                                          currentIdx_, builder_.size()));
    builder_[currentIdx_] = std::move(a);
    ++currentIdx_;
  }
  // A new array each time.
  std::vector<A> build() override { return builder_; }

 private:
  std::vector<A> builder_;
  std::size_t currentIdx_ = 0;
};

template <class A>
class ImmutableArrayBuilder final : public ICollectionBuilder<A, ImmutableArray<A>> {
 public:
  explicit ImmutableArrayBuilder(int initialCapacity) : builder_(initialCapacity) {}
  void add(A a) override { builder_.Add(std::move(a)); }
  // The builder stays usable.
  ImmutableArray<A> build() override { return builder_.ToImmutable(); }

 private:
  typename ImmutableArray<A>::Builder builder_;
};

template <class A>
class ImmutableListBuilder final : public ICollectionBuilder<A, ImmutableList<A>> {
 public:
  void add(A a) override { builder_.Add(std::move(a)); }
  ImmutableList<A> build() override { return builder_.ToImmutable(); }

 private:
  typename ImmutableList<A>::Builder builder_;
};

// Duplicates are dropped.
template <class A>
class ImmutableHashSetBuilder final : public ICollectionBuilder<A, ImmutableHashSet<A>> {
 public:
  void add(A a) override { builder_.Add(std::move(a)); }
  ImmutableHashSet<A> build() override { return builder_.ToImmutable(); }

 private:
  typename ImmutableHashSet<A>::Builder builder_;
};

// The factories of builders per element type, one of each made on first use.
template <class A>
struct CollectionBuilderKnownSizeFactory {
  template <class C>
  using Factory = std::function<std::unique_ptr<ICollectionBuilder<A, C>>(int)>;

  static const Factory<std::vector<A>>& array() {
    static const Factory<std::vector<A>> f = [](int n) { return std::make_unique<ArrayBuilder<A>>(n); };
    return f;
  }
  static const Factory<ImmutableArray<A>>& immutableArray() {
    static const Factory<ImmutableArray<A>> f = [](int n) {
      return std::make_unique<ImmutableArrayBuilder<A>>(n);
    };
    return f;
  }
  // The size is not used.
  static const Factory<ImmutableList<A>>& immutableList() {
    static const Factory<ImmutableList<A>> f = [](int) {
      return std::make_unique<ImmutableListBuilder<A>>();
    };
    return f;
  }
  // The size is not used.
  static const Factory<ImmutableHashSet<A>>& immutableHashSet() {
    static const Factory<ImmutableHashSet<A>> f = [](int) {
      return std::make_unique<ImmutableHashSetBuilder<A>>();
    };
    return f;
  }
};

}  // namespace com::quillbeam::WrenLib::Collection
