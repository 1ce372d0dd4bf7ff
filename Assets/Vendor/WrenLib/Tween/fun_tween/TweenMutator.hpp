// TweenMutator<A, T>: writes a tweened value into a target. With `relative` false it sets the property
// to the value; with it true it adds the value to the property's current value.
//
// TweenTarget<T> tells whether a target is still there and gives its text: an engine handle is alive
// while its object is; any other target (Unit, for setters that write through a function) always is.
#pragma once

#include <string>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "engine/core/Handle.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

template <class A, class T>
using TweenMutator = Act<const A&, const T&, bool>;

template <class T>
struct TweenTarget {
  static bool alive(const T&) { return true; }
  static std::string text(const T& t) { return Functional::text(t); }
};

template <class X>
struct TweenTarget<engine::Handle<X>> {
  static bool alive(const engine::Handle<X>& h) { return h.alive(); }
  static std::string text(const engine::Handle<X>& h) {
    const X* x = h.get();
    if (!x) return "null";
    if constexpr (std::is_base_of_v<engine::Object, X>) {
      return x->name();
    } else {
      auto* o = dynamic_cast<const engine::Object*>(x);
      return o ? o->name() : std::string("null");
    }
  }
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
