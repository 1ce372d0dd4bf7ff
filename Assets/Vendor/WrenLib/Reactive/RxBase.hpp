// RxBase: the change test shared by the reactive values. A comparer decides whether a write is a
// change; an empty comparer means the default equality of A.
#pragma once

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenLib::Reactive {

template <class A>
using Comparer = Fn<const A&, const A&, bool>;

namespace RxBase {
// False, changing nothing, when oldValue equals newValue; otherwise stores newValue into oldValue.
template <class A>
bool compareAndSet(const Comparer<A>& comparer, A& oldValue, const A& newValue) {
  const bool equal =
      comparer ? comparer(oldValue, newValue) : Functional::defaultEquals<A>(oldValue, newValue);
  if (equal) return false;
  oldValue = newValue;
  return true;
}
}  // namespace RxBase

}  // namespace com::quillbeam::WrenLib::Reactive
