#include "Assets/Vendor/WrenLib/Android/Bindings/android/os/Build.hpp"

#include "engine/platform/java/JavaClass.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::android::os {

namespace jni = ::engine::java;

namespace {
const jni::JavaClass& build() {
  static const auto cls = jni::JavaClass::forName("android.os.Build");
  return *cls;
}
const jni::JavaClass& version() {
  static const auto cls = jni::JavaClass::forName("android.os.Build$VERSION");
  return *cls;
}
}  // namespace

const std::string& Build::MANUFACTURER() {
  static const std::string v = jni::as<std::string>(build().getStatic("MANUFACTURER"));
  return v;
}
const std::string& Build::DEVICE() {
  static const std::string v = jni::as<std::string>(build().getStatic("DEVICE"));
  return v;
}
const std::string& Build::Version::SDK() {
  static const std::string v = jni::as<std::string>(version().getStatic("SDK"));
  return v;
}
std::int32_t Build::Version::SDK_INT() {
  static const std::int32_t v = jni::as<std::int32_t>(version().getStatic("SDK_INT"));
  return v;
}

}  // namespace com::quillbeam::WrenLib::Android::Bindings::android::os
