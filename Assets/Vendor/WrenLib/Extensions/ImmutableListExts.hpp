#pragma once
// ImmutableListExts: helpers over immutable lists.

#include "Assets/Vendor/WrenLib/Collection/ImmutableList.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Extensions::ImmutableListExts {

// The list with the value appended when present; the very list when not.
template <class A>
Collection::ImmutableList<A> Add(const Collection::ImmutableList<A>& list,
                                 const Functional::Option<A>& maybeA) {
  return maybeA.isSome() ? list.Add(maybeA.unsafeGetValue()) : list;
}

}  // namespace com::quillbeam::WrenLib::Extensions::ImmutableListExts
