#pragma once
// A java.lang.Runnable whose run() invokes the wrapped action on the calling Java thread.

#include <memory>

#include "Assets/Vendor/WrenLib/Android/JavaProxy.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenLib::Android::java::lang {

class Runnable : public ::com::quillbeam::WrenLib::Android::JavaProxy {
 public:
  explicit Runnable(Act<> runnable);
  static std::shared_ptr<Runnable> a(Act<> runnable) {
    return std::make_shared<Runnable>(std::move(runnable));
  }

  const Act<> runnable;
};

}  // namespace com::quillbeam::WrenLib::Android::java::lang
