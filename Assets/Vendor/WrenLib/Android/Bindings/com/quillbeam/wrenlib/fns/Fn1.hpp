#pragma once
// The companion library's "com.wren.wrenlib.fns.Fn1": run() returns the function's value to Java, computed
// on the calling Java thread. A must be one of the values that cross to Java (engine::java::Value).

#include "Assets/Vendor/WrenLib/Android/JavaProxy.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::com::quillbeam::wrenlib::fns {

template <class A>
class Fn1 : public ::com::quillbeam::WrenLib::Android::JavaProxy {
 public:
  explicit Fn1(Fn<A> f) : JavaProxy("com.wren.wrenlib.fns.Fn1"), f(std::move(f)) {
    bind("run", [this](const ::engine::java::Args&) -> ::engine::java::Value {
      return ::engine::java::Value(this->f());
    });
  }

  const Fn<A> f;
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::com::quillbeam::wrenlib::fns
