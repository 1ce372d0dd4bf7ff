#pragma once
// Rope: a chain of arrays that concatenates without copying elements and is flattened once at the
// end (binary writers build their output as ropes of bytes).
//
// The arrays are immutable arrays, shared by every rope that holds them.

#include <string>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/ImmutableArray.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableList.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Collection {

template <class A>
struct Rope {
  ImmutableArray<A> first;
  ImmutableList<ImmutableArray<A>> rest;

  Rope() = default;
  explicit Rope(ImmutableArray<A> first_) : first(std::move(first_)) {}
  Rope(ImmutableArray<A> first_, ImmutableList<ImmutableArray<A>> rest_)
      : first(std::move(first_)), rest(std::move(rest_)) {}

  // A rope of one array; `a` of a plain vector takes it over as the rope's storage.
  static Rope a(ImmutableArray<A> arr) { return Rope(std::move(arr)); }
  static Rope a(std::vector<A> arr) { return Rope(ImmutableArray<A>(std::move(arr))); }
  // A rope of two arrays, in order.
  static Rope a(ImmutableArray<A> arr1, ImmutableArray<A> arr2) {
    return Rope(std::move(arr1), ImmutableList<ImmutableArray<A>>{std::move(arr2)});
  }
  static Rope a(std::vector<A> arr1, std::vector<A> arr2) {
    return a(ImmutableArray<A>(std::move(arr1)), ImmutableArray<A>(std::move(arr2)));
  }

  // The number of elements: those of first plus those of every array of rest.
  int length() const {
    long long n = first.Length();
    for (const auto& a : rest) n += a.Length();
    return static_cast<int>(n);
  }

  // A new immutable-array builder of capacity `length`, filled with all elements in order.
  typename ImmutableArray<A>::Builder builder() const {
    typename ImmutableArray<A>::Builder b(length());
    for (const A& x : first) b.Add(x);
    for (const auto& arr : rest)
      for (const A& x : arr) b.Add(x);
    return b;
  }

  // A new plain array of all elements in order.
  std::vector<A> toArray() const {
    std::vector<A> out;
    out.reserve(static_cast<std::size_t>(length()));
    out.insert(out.end(), first.begin(), first.end());
    for (const auto& arr : rest) out.insert(out.end(), arr.begin(), arr.end());
    return out;
  }

  // r1's first, then r1's rest, r2's first and r2's rest; neither operand changes and no element
  // is copied (only the array handles are).
  friend Rope operator+(const Rope& r1, const Rope& r2) {
    typename ImmutableList<ImmutableArray<A>>::Builder b(r1.rest);
    b.Add(r2.first);
    for (const auto& arr : r2.rest) b.Add(arr);
    return Rope(r1.first, b.ToImmutable());
  }

  friend std::string toString(const Rope& r) { return "Rope(" + Functional::text(r.toArray()) + ")"; }
};

}  // namespace com::quillbeam::WrenLib::Collection
