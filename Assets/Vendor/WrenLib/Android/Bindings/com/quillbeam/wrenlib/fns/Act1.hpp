#pragma once
// The companion library's "com.wren.wrenlib.fns.Act1": run(arg) invokes the action with the argument,
// converted to A, on the calling Java thread. A = engine::java::Value takes the argument as it comes.

#include <type_traits>

#include "Assets/Vendor/WrenLib/Android/JavaProxy.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::com::quillbeam::wrenlib::fns {

template <class A>
class Act1 : public ::com::quillbeam::WrenLib::Android::JavaProxy {
 public:
  explicit Act1(Act<A> act) : JavaProxy("com.wren.wrenlib.fns.Act1"), act(std::move(act)) {
    bind("run", [this](const ::engine::java::Args& args) -> ::engine::java::Value {
      const ::engine::java::Value arg = args.empty() ? ::engine::java::Value(nullptr) : args[0];
      if constexpr (std::is_same_v<A, ::engine::java::Value>)
        this->act(arg);
      else
        this->act(::engine::java::as<A>(arg));
      return nullptr;
    });
  }

  const Act<A> act;
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::com::quillbeam::wrenlib::fns
