/*
 * Forwards the two Java iterator calls; next advances the Java iterator and raises a Java
 * exception past the end, so ask hasNext first.
 */
#include "Assets/Vendor/WrenLib/Android/Bindings/java/util/Iterator.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::java::util {

namespace jni = ::engine::java;

bool Iterator::hasNext() const {
  return jni::as<bool>(java->call("hasNext"));
}

std::shared_ptr<jni::JavaObject> Iterator::next() const {
  return jni::as<std::shared_ptr<jni::JavaObject>>(java->call("next"));
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::java::util
