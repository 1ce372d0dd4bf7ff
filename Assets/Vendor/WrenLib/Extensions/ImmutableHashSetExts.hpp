#pragma once
// ImmutableHashSetExts: helpers over immutable hash sets.

#include "Assets/Vendor/WrenLib/Collection/ImmutableHashSet.hpp"

namespace com::quillbeam::WrenLib::Extensions::ImmutableHashSetExts {

// `hs` without `a` when it holds `a`, else `hs` with `a` added.
template <class A, class H, class E>
Collection::ImmutableHashSet<A, H, E> toggle(const Collection::ImmutableHashSet<A, H, E>& hs, const A& a) {
  return hs.Contains(a) ? hs.Remove(a) : hs.Add(a);
}

}  // namespace com::quillbeam::WrenLib::Extensions::ImmutableHashSetExts
