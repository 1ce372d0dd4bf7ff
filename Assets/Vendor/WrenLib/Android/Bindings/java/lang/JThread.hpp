#pragma once
// java.lang.Thread: a new Java thread that runs an action.

#include <cstdint>

#include "Assets/Vendor/WrenLib/Android/Bindings/Binding.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::java::lang {

class JThread : public Binding {
 public:
  // Java Thread(Runnable) with a new Runnable around the action, which runs on the new thread once it
  // starts.
  explicit JThread(Act<> action);

  void start() const;

  // Java static sleep(long): sleeps the calling thread.
  static void sleep(std::int64_t millis);
  static void sleep(::com::quillbeam::WrenLib::Data::Duration duration);
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::java::lang
