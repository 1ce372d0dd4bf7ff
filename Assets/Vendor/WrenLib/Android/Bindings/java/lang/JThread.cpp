/*
 * Wraps a C++ action in a Java Runnable and builds a Java Thread around it. Constructing the
 * object does not run the action; start does.
 */
#include "Assets/Vendor/WrenLib/Android/Bindings/java/lang/JThread.hpp"

#include "Assets/Vendor/WrenLib/Android/java/lang/Runnable.hpp"
#include "engine/platform/java/JavaClass.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::java::lang {

namespace jni = ::engine::java;

namespace {
const jni::JavaClass& thread() {
  static const auto cls = jni::JavaClass::forName("java.lang.Thread");
  return *cls;
}
}  // namespace

JThread::JThread(Act<> action)
    : Binding(thread().construct({Android::java::lang::Runnable::a(std::move(action))})) {}

// Java allows one start per Thread object; a second call raises IllegalThreadStateException.
void JThread::start() const {
  java->call("start");
}

void JThread::sleep(std::int64_t millis) {
  thread().callStatic("sleep", {millis});
}

void JThread::sleep(Data::Duration duration) {
  sleep(static_cast<std::int64_t>(duration.millis()));
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::java::lang
