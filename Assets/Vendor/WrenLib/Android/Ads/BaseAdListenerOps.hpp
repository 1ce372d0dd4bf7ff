#pragma once
// Hands a Java callback to the main thread, where the current handler is looked up (by calling the
// given function) and, when there is one, run with the captured arguments. A handler added after Java
// called but before the delivery therefore still gets the call; none means the call does nothing.

#include <utility>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenLib::Android::Ads {

namespace BaseAdListenerOps {

inline void invoke(Fn<Act<>> aFn) {
  Concurrent::ASync::OnMainThread(
      [aFn = std::move(aFn)] {
        if (auto handler = aFn()) handler();
      },
      true);
}

template <class A>
void invoke(Fn<Act<A>> act, A a) {
  Concurrent::ASync::OnMainThread(
      [act = std::move(act), a = std::move(a)] {
        if (auto handler = act()) handler(a);
      },
      true);
}

template <class A, class B>
void invoke(Fn<Act<A, B>> act, A a, B b) {
  Concurrent::ASync::OnMainThread(
      [act = std::move(act), a = std::move(a), b = std::move(b)] {
        if (auto handler = act()) handler(a, b);
      },
      true);
}

}  // namespace BaseAdListenerOps

}  // namespace com::quillbeam::WrenLib::Android::Ads
