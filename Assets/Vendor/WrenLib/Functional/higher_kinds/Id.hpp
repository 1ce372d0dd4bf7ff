// Id<A>: the plain wrapper container of the higher-kind helpers ("Id(a: 5)"); reads as its value.
#pragma once

#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace com::quillbeam::WrenLib::Functional::higher_kinds {

template <class A>
struct Id {
  using value_type = A;

  A a;

  operator const A&() const noexcept { return a; }  // NOLINT: implicit, an Id reads as its value

  WREN_RECORD(Id, a)
};

template <class A>
Id(A) -> Id<A>;

namespace IdOps {
template <class A>
Id<std::decay_t<A>> a(A&& value) {
  return Id<std::decay_t<A>>{std::forward<A>(value)};
}
}  // namespace IdOps

}  // namespace com::quillbeam::WrenLib::Functional::higher_kinds
