/*
 * Writes an info line to Android's log through the static Java method; the class handle is looked
 * up on the first call and reused.
 */
#include "Assets/Vendor/WrenLib/Android/Bindings/android/util/Log.hpp"

#include "engine/platform/java/JavaClass.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::util {

namespace jni = ::engine::java;

std::int32_t Log::i(const std::string& tag, const std::string& msg) {
  static const auto cls = jni::JavaClass::forName("android.util.Log");
  return jni::as<std::int32_t>(cls->callStatic("i", {tag, msg}));
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::util
